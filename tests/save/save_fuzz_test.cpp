// Damaged saves: random edits of a real save either load into a sound career or are
// refused with "save inválido: ", and never bring the game down.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "career/core/gerador.h"
#include "career/competitions/liga.h"
#include "career/save/save.h"
#include "tests/save/carreira_de_save.h"

namespace {

constexpr std::string_view CARACTERES = "{}[],:\"0123456789-.eEnulltrfasx \\";
constexpr std::string_view CHAVES_DE_INDICE[] = {"\"mandante\":", "\"visitante\":", "\"dono\":", "\"clube\":",
                                                "\"sua\":", "\"semente\":[", "\"origem\":[", "\"clubes\":[",
                                                "\"opcoes\":[", "\"classificados\":[", "\"data\":",
                                                "\"entram_na_segunda\":["};
constexpr std::string_view NUMEROS[] = {"0", "1", "3", "7", "8", "255", "256", "4294967296", "99999",
                                        "18446744073709551615", "18446744073709551616", "-1", "1.5", "1e3"};

void estragar(std::string& s, Gerador& g) {
    if (s.empty()) {
        s = "{";
        return;
    }
    const size_t p = g.escolha(s.size());
    switch (g.escolha(5)) {
        case 0: s[p] = CARACTERES[g.escolha(CARACTERES.size())]; break;
        case 1: s.erase(p, 1 + g.escolha(16)); break;
        case 2: {
            const size_t q = g.escolha(s.size());
            s.insert(q, s.substr(p, 1 + g.escolha(64)));
            break;
        }
        case 3: {
            // An index, after one of the keys that hold them.
            const std::string_view chave = CHAVES_DE_INDICE[g.escolha(std::size(CHAVES_DE_INDICE))];
            size_t onde = s.find(chave, p);
            if (onde == std::string::npos) onde = s.find(chave);
            if (onde == std::string::npos) break;
            const size_t ini = onde + chave.size();
            const size_t fim = s.find_first_not_of("0123456789", ini);
            if (fim == ini) break;
            s.replace(ini, fim - ini, NUMEROS[g.escolha(std::size(NUMEROS))]);
            break;
        }
        default: {
            // Any number replaced by a boundary value.
            const size_t ini = s.find_first_of("0123456789", p);
            if (ini == std::string::npos) break;
            const size_t fim = s.find_first_not_of("0123456789", ini);
            s.replace(ini, fim - ini, NUMEROS[g.escolha(std::size(NUMEROS))]);
        }
    }
}

}  // namespace

TEST(SaveFuzz, SavesEstragadosNuncaDerrubamOJogo) {
    const std::string original = escrever_carreira(carreira_de_save(4));
    Gerador g = Gerador::novo(0x5a7ef022);
    int carregados = 0;
    int recusados_por_indice = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string s = original;
        for (uint64_t k = 1 + g.escolha(3); k > 0; --k) estragar(s, g);
        const auto r = ler_carreira(s);
        if (const auto* erro = std::get_if<std::string>(&r)) {
            ASSERT_EQ(erro->rfind("save inválido: ", 0), 0u) << *erro;
            if (erro->find(" aponta para ") != std::string::npos) ++recusados_por_indice;
            continue;
        }
        ++carregados;
        const Career& c = std::get<Career>(r);
        // What loads is whole: it is written and loaded back the same.
        Career esperado = c;
        esperado.copa.reset();
        const auto de_novo = ler_carreira(escrever_carreira(c));
        ASSERT_TRUE(std::holds_alternative<Career>(de_novo)) << std::get<std::string>(de_novo);
        EXPECT_EQ(std::get<Career>(de_novo), esperado) << s;
        for (const Liga& l : c.ligas) EXPECT_LE(calcular_classificacao(l).size(), l.clubes.size());
        EXPECT_LE(situacao_do_clube(c, c.clube).posicao, c.clubes.size());
    }
    // Both ways out are taken.
    EXPECT_GT(carregados, 250);
    EXPECT_GT(recusados_por_indice, 60);
}
