// The sanitizer build must stop at an out-of-range float to integer conversion (GCC's
// undefined sanitizer leaves that check out unless asked): the game converts through
// trunca/arredonda, and a plain cast that slips in must fail the tests.
#include <gtest/gtest.h>

#include <cstdint>

#include "career/core/numeros.h"

#ifdef QV_SANITIZADO
namespace {
int32_t conversao_direta(float x) {
    volatile float v = x;
    return static_cast<int32_t>(v);
}
}  // namespace
#endif

TEST(SanitizadorDeathTest, ConversaoDeFloatForaDoIntervaloDerrubaOTeste) {
#ifdef QV_SANITIZADO
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(conversao_direta(1e10f), "outside the range of representable values");
    EXPECT_EQ(conversao_direta(-2.5f), -2);
    EXPECT_EQ(trunca<int32_t>(1e10f), INT32_MAX);
#else
    GTEST_SKIP() << "only the sanitizer build checks conversions";
#endif
}
