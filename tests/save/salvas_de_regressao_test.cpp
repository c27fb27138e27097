// The saves of earlier builds kept in tests/save/salvas: every one of them loads, also past
// the built-in package's check of its leagues (`carregar`'s), the first ones still say what
// they said when they were written, and those older than the leagues' moves are not
// refused for moves they never kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "career/save/save.h"
#include "career/virada/campeoes.h"
#include "career/virada/rodada_completa.h"
#include "tests/arquivo_de_teste.h"
#include "career/world/consultas.h"

#ifndef QV_SALVAS
#error "QV_SALVAS names the folder of the regression saves (tests/CMakeLists.txt)"
#endif

namespace {

const std::filesystem::path PASTA = QV_SALVAS;

std::variant<Career, std::string> carregar(const std::filesystem::path& arquivo) {
    const std::optional<std::string> texto = apoio::ler_se_existe(arquivo);
    if (!texto) return "não abriu " + arquivo.string();
    return ler_carreira(*texto);
}

}  // namespace

TEST(SalvasDeRegressao, CadaUmaCarrega) {
    uint64_t salvas = 0;
    for (const auto& e : std::filesystem::directory_iterator(PASTA)) {
        if (e.path().extension() != ".json") continue;
        ++salvas;
        const auto r = carregar(e.path());
        ASSERT_TRUE(std::holds_alternative<Career>(r)) << e.path().filename() << ": " << std::get<std::string>(r);
        const auto recusa = ligas_prontas_para_o_fechamento(std::get<Career>(r), pacote_do_processo());
        EXPECT_FALSE(recusa) << e.path().filename() << ": " << recusa->texto;
    }
    EXPECT_GE(salvas, 2u);
}

TEST(SalvasDeRegressao, AsPrimeirasDizemOQueDiziam) {
    struct Caso {
        const char* arquivo;
        uint32_t temporada;
        uint64_t rodada;
    };
    const Caso casos[] = {
        {"2026-12-18_inicio.json", 2026, 0},
        {"2026-12-18_apos_uma_temporada.json", 2027, 0},
        {"2026-12-18b_inicio.json", 2026, 0},
        {"2026-12-18b_apos_uma_temporada.json", 2027, 0},
    };
    for (const Caso& caso : casos) {
        const auto r = carregar(PASTA / caso.arquivo);
        ASSERT_TRUE(std::holds_alternative<Career>(r)) << caso.arquivo << ": " << std::get<std::string>(r);
        const Career& c = std::get<Career>(r);
        EXPECT_EQ(c.tecnico, "Ana") << caso.arquivo;
        EXPECT_EQ(c.seed, 7u) << caso.arquivo;
        EXPECT_EQ(c.clube, 0u) << caso.arquivo;
        EXPECT_EQ(c.clubes.at(c.clube).nome, "Tamape FC") << caso.arquivo;
        EXPECT_EQ(c.temporada, caso.temporada) << caso.arquivo;
        EXPECT_EQ(c.rodada, caso.rodada) << caso.arquivo;
        EXPECT_FALSE(c.demissao) << caso.arquivo;
    }
}

// The built-in package renamed some of its clubs and players after these saves were
// written ("Lomas de Tivear" is "Lomas de Alvear" now, "Tyler Hargrton" is "Tyler
// Hargton"): a save keeps the names it was made with, also through a day played on it.
TEST(SalvasDeRegressao, GuardamOsNomesDeAntesDoPacote) {
    struct Nome {
        const char* no_save;
        const char* no_pacote;
        bool clube;
    };
    const Nome nomes[] = {
        {"Deportivo Lomas de Tivear", "Deportivo Lomas de Alvear", true},
        {"Académico Lououço", "Académico Lourouço", true},
        {"AS Villeville", "AS Ville", true},
        {"Olympique Saint-Omgravier", "Olympique Saint-Gravier", true},
        {"Racing Quinblanca", "Racing Quimblanca", true},
        {"Tyler Hargrton", "Tyler Hargton", false},
        {"Reece Fairwmore", "Reece Fairmore", false},
        {"Bruno Pasqoni", "Bruno Pasquoni", false},
        {"Íñigo Mendzabal", "Íñigo Mendizabal", false},
    };
    const Pacote& pacote = *pacote_do_processo();
    const auto no_pacote = [&](const std::string& nome, bool clube) {
        return std::any_of(pacote.clubes.begin(), pacote.clubes.end(), [&](const ClubePacote& c) {
            return clube ? c.nome == nome
                         : std::any_of(c.elenco.begin(), c.elenco.end(),
                                       [&](const JogadorPacote& j) { return j.nome == nome; });
        });
    };
    const auto na_carreira = [](const Career& c, const std::string& nome, bool clube) {
        return std::any_of(c.clubes.begin(), c.clubes.end(), [&](const Clube& cl) {
            return clube ? cl.nome == nome
                         : std::any_of(cl.elenco.begin(), cl.elenco.end(),
                                       [&](const Jogador& j) { return j.nome == nome; });
        });
    };
    auto r = carregar(PASTA / "2026-12-18b_inicio.json");
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << std::get<std::string>(r);
    Career& c = std::get<Career>(r);
    for (const Nome& n : nomes) {
        EXPECT_FALSE(no_pacote(n.no_save, n.clube)) << n.no_save;
        EXPECT_TRUE(no_pacote(n.no_pacote, n.clube)) << n.no_pacote;
        EXPECT_TRUE(na_carreira(c, n.no_save, n.clube)) << n.no_save;
        EXPECT_FALSE(na_carreira(c, n.no_pacote, n.clube)) << n.no_pacote;
    }
    const uint64_t rodada = c.rodada;
    const Etapa etapa = c.etapa;
    const auto dia = avancar(c);
    ASSERT_TRUE(std::holds_alternative<RodadaView>(dia)) << std::get<Recusa>(dia).texto;
    EXPECT_TRUE(c.rodada != rodada || c.etapa != etapa);
    const auto de_novo = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(de_novo)) << std::get<std::string>(de_novo);
    for (const Nome& n : nomes) {
        EXPECT_TRUE(na_carreira(c, n.no_save, n.clube)) << n.no_save;
        EXPECT_TRUE(na_carreira(std::get<Career>(de_novo), n.no_save, n.clube)) << n.no_save;
    }
}

// Under a package whose moves still balance but differ from the built-in one's (Série B
// sends 3 down, Série C 3 up): a save whose leagues kept the moves they were built with is
// refused, one written before they were kept goes on, as it did.
TEST(SalvasDeRegressao, AsSemOsMovimentosGuardadosSeguemSobOutrosMovimentos) {
    Pacote outro = *ler_pacote(texto_do_pacote_embutido());
    for (PaisPacote& p : outro.paises) {
        if (p.codigo != "BRA") continue;
        for (DivisaoPacote& d : p.divisoes) {
            if (d.nivel == 2) d.caem = 3;
            if (d.nivel == 3) d.sobem = 3;
        }
    }
    uint64_t sem = 0, com = 0;
    for (const auto& e : std::filesystem::directory_iterator(PASTA)) {
        if (e.path().extension() != ".json") continue;
        const auto r = carregar(e.path());
        ASSERT_TRUE(std::holds_alternative<Career>(r)) << e.path().filename() << ": " << std::get<std::string>(r);
        const Career& c = std::get<Career>(r);
        const auto guardou = [](const Liga& l) { return l.movimentos.has_value(); };
        const auto recusa = ligas_prontas_para_o_fechamento(c, &outro);
        if (std::none_of(c.ligas.begin(), c.ligas.end(), guardou)) {
            ++sem;
            EXPECT_FALSE(recusa) << e.path().filename() << ": " << recusa->texto;
        } else {
            ++com;
            EXPECT_TRUE(std::all_of(c.ligas.begin(), c.ligas.end(), guardou)) << e.path().filename();
            EXPECT_EQ(recusa ? std::optional(recusa->texto) : std::nullopt,
                      "no pacote em uso, da Série B de BRA sobem 4 e caem 3, mas este save foi feito com 4 e 4")
                << e.path().filename();
        }
    }
    EXPECT_GE(sem, 2u);
    EXPECT_GE(com, 2u);
}
