// Damaged saves: random edits of a real save either load into a sound career or are
// refused with "save inválido: ", and never bring the game down; what loads plays a
// cup day (where a cash near the 64-bit limit once overflowed).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "career/competitions/copa.h"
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
constexpr std::string_view CHAVES_DE_DINHEIRO[] = {"\"caixa\":", "\"premio\":", "\"premiacao\":"};
constexpr std::string_view NUMEROS[] = {"0", "1", "3", "7", "8", "255", "256", "4294967296", "99999",
                                        "18446744073709551615", "18446744073709551616", "-1", "1.5", "1e3",
                                        "9223372036854775807", "-9223372036854775808", "9223372036854000000"};

// Replaces the number after the first `chave` from p (or from the start).
void trocar_numero(std::string& s, size_t p, std::string_view chave, std::string_view numero) {
    size_t onde = s.find(chave, p);
    if (onde == std::string::npos) onde = s.find(chave);
    if (onde == std::string::npos) return;
    const size_t ini = onde + chave.size();
    const size_t fim = s.find_first_not_of("0123456789", ini < s.size() && s[ini] == '-' ? ini + 1 : ini);
    if (fim == ini) return;
    s.replace(ini, fim - ini, numero);
}

void estragar(std::string& s, Gerador& g) {
    if (s.empty()) {
        s = "{";
        return;
    }
    const size_t p = g.escolha(s.size());
    switch (g.escolha(6)) {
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
            trocar_numero(s, p, chave, NUMEROS[g.escolha(std::size(NUMEROS))]);
            break;
        }
        case 4: {
            // An amount of money.
            const std::string_view chave = CHAVES_DE_DINHEIRO[g.escolha(std::size(CHAVES_DE_DINHEIRO))];
            trocar_numero(s, p, chave, NUMEROS[g.escolha(std::size(NUMEROS))]);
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

// The save's cup with all six phases, the first one drawn: its day plays to the final.
Career carreira_com_copa() {
    Career c = carreira_de_save(4);
    Copa& copa = c.copas[0];
    copa.fases.clear();
    for (const auto& f : FASES_DA_COPA) copa.fases.push_back({f.nome, f.rodada, f.premio, {}});
    copa.fases[0].jogos = {JogoCopa{0, 1, std::nullopt, std::nullopt}, JogoCopa{2, 3, std::nullopt, std::nullopt}};
    copa.entram_na_segunda.clear();
    return c;
}

// Every cup's phases in order, as the days of a season would: each tie gets a score
// (a shoot-out when level), then the phase is paid, reported and the next one drawn.
// Whatever the save held, no cash may wrap round.
void jogar_as_copas(Career& c, Gerador& g) {
    std::vector<int64_t> caixas;
    for (const Clube& cl : c.clubes) caixas.push_back(cl.caixa);
    bool premios_positivos = true;
    std::vector<std::string> noticias;
    for (uint64_t k = 0; k < c.copas.size(); ++k) {
        for (uint64_t i = 0; i < c.copas[k].fases.size(); ++i) {
            copa::Fase& fase = c.copas[k].fases[i];
            premios_positivos = premios_positivos && fase.premio >= 0;
            for (JogoCopa& j : fase.jogos) {
                if (!j.placar) j.placar = Placar{static_cast<uint8_t>(g.escolha(4)), static_cast<uint8_t>(g.escolha(4))};
                if (j.placar->first == j.placar->second && !j.penaltis)
                    j.penaltis = g.escolha(2) ? Placar{5, 4} : Placar{3, 4};
            }
            resultados_da_copa(c, k, fase.rodada, noticias);
        }
    }
    if (!premios_positivos) return;
    for (size_t i = 0; i < caixas.size(); ++i) EXPECT_GE(c.clubes[i].caixa, caixas[i]) << "clube " << i;
}

}  // namespace

TEST(SaveFuzz, SavesEstragadosNuncaDerrubamOJogo) {
    const std::string original = escrever_carreira(carreira_com_copa());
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
        Career dia = c;
        jogar_as_copas(dia, g);
    }
    // Both ways out are taken.
    EXPECT_GT(carregados, 250);
    EXPECT_GT(recusados_por_indice, 60);
}
