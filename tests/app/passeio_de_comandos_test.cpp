// Short seeded walks of random commands through the dispatcher, valid and hostile, across
// days, a watched match and a World Cup: every save written loads again and writes the
// same bytes, and nothing but a saving command touches the file. The long walks are
// tools/passeio_de_comandos.
#include <gtest/gtest.h>

#include <iostream>
#include <mutex>
#include <variant>
#include <vector>

#include "career/virada/rodada_completa.h"
#include "career/dia/simulacao.h"
#include "tests/dia/resultado_sintetico.h"
#include "tools/passeio_de_comandos.h"

namespace {

// A day on made-up results, as `avancar` would play it; false when the day does not open
// (a watched match, a season held by the World Cup), and the walk then asks `avancar`.
bool dia_sintetico(App& app) {
    std::lock_guard trava(app.trava);
    if (!app.carreira || app.carreira->partida_ao_vivo) return false;
    auto aberto = abrir_o_dia(*app.carreira);
    const auto* jogos = std::get_if<std::vector<PartidaPreparada>>(&aberto);
    if (!jogos) return false;
    processar_rodada(*app.carreira, *jogos, resultados_sinteticos(*jogos));
    return true;
}

// Under the sanitizers the engine is slow: the days made up, and no World Cup (its
// stages are the engine's); the optimised build walks into it.
constexpr uint64_t COMANDOS = 120;
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t DIAS_RAPIDOS = 100;
constexpr bool COM_MUNDIAL = false;
#else
constexpr uint64_t DIAS_RAPIDOS = 60;
constexpr bool COM_MUNDIAL = true;
#endif

std::string descrever(const passeio::Falha& f) {
    return "semente " + std::to_string(f.semente) + ", passo " + std::to_string(f.passo) + ": " + f.comando + " " +
           f.argumentos + "\n  " + f.texto;
}

// Seed 1 takes the road to the World Cup early; seed 2 stays in its season's days.
passeio::Figuras passear(uint64_t semente) {
    passeio::Opcoes op;
    op.semente = semente;
    op.comandos = COMANDOS;
    op.atalho_em = semente == 1 && COM_MUNDIAL ? 10 : 100;
    // Takers from the squad and from outside it: a taker who leaves frees his slot.
    op.batedores = passeio::Batedores::todos;
    op.dia_rapido = dia_sintetico;
    op.dias_rapidos_em_cem = DIAS_RAPIDOS;
    passeio::Passeio p(op);
    return p.rodar();
}

}  // namespace

class PasseioDeComandos : public ::testing::TestWithParam<uint64_t> {};

TEST_P(PasseioDeComandos, TodoSaveCarregaEEscreveOsMesmosBytes) {
    const passeio::Figuras f = passear(GetParam());
    std::cout << "semente " << GetParam() << ": " << f.comandos << " comandos, " << f.hostis << " hostis, "
              << f.saves_conferidos << " saves conferidos, " << f.carregamentos << " carregamentos, " << f.dias
              << " dias, " << f.partidas_assistidas << " partidas assistidas, " << f.etapas_do_mundial
              << " etapas da Copa\n";
    for (const passeio::Falha& x : f.falhas) ADD_FAILURE() << descrever(x);
    EXPECT_GE(f.comandos, COMANDOS);
    // The walk reached what it is for: saves checked, loads, days, hostile calls.
    EXPECT_GT(f.saves_conferidos, 10u);
    EXPECT_GT(f.carregamentos, 0u);
    EXPECT_GT(f.dias, 5u);
    EXPECT_GE(f.hostis, 10u);
    EXPECT_GT(f.partidas_assistidas, 0u);
    if (GetParam() == 1 && COM_MUNDIAL) {
        EXPECT_EQ(f.etapas_do_mundial, 7u);
    }
}

INSTANTIATE_TEST_SUITE_P(Sementes, PasseioDeComandos, ::testing::Values(uint64_t{1}, uint64_t{2}));
