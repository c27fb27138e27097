// The built-in package's names read whole: no word of a club's names (short and full name,
// city, stadium) nor of a player's is cut or glued where two halves of tools/gerar_base.py's
// pools meet, no letter is doubled there that its language does not double, and no ñ
// follows a consonant. The fictional world takes its names whole from fixed tables, which
// the same rule reads.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "career/core/texto.h"
#include "career/core/utf8.h"
#include "career/market/busca.h"
#include "career/world/ficticio.h"
#include "career/world/geracao.h"
#include "career/world/pacote.h"

namespace {

enum class Lingua { Portugues, Espanhol, Outra };

Lingua lingua_do_pais(std::string_view pais) {
    if (pais == "BRA" || pais == "POR") return Lingua::Portugues;
    if (pais == "ESP" || pais == "ARG") return Lingua::Espanhol;
    return Lingua::Outra;
}

// The small words that names of clubs and places write in lower case.
const std::set<std::string_view> PARTICULAS = {"de", "del", "do", "da", "dos", "das", "e",   "y",  "el",
                                               "la", "las", "los", "di", "du", "des", "le", "und", "of"};

std::string um(char32_t c) {
    std::string s;
    anexar_utf8(s, c);
    return s;
}

bool minuscula(char32_t c) { return maiusculas(um(c)) != um(c); }
bool maiuscula(char32_t c) { return minusculas(um(c)) != um(c); }

// The letter without its accent, in lower case ("Á" is "a", "ñ" is "n").
char32_t simples(char32_t c) {
    const std::u32string d = decodifica_utf8(normalizar_busca(um(c)));
    return d.empty() ? c : d[0];
}

bool vogal(char32_t c) { return std::u32string_view(U"aeiou").find(simples(c)) != std::u32string_view::npos; }

// What breaks the first broken word of the name, or nothing when every word reads whole.
// Words are parted by blanks and hyphens ("Saint-Omclairval", "Turn- und Sportverein").
std::optional<std::string> defeito(std::string_view nome, Lingua lingua) {
    size_t i = 0;
    while (i <= nome.size()) {
        const size_t fim = std::min(nome.find_first_of(" -", i), nome.size());
        const std::string palavra(nome.substr(i, fim - i));
        i = fim + 1;
        const std::u32string p = decodifica_utf8(palavra);
        if (p.empty()) continue;
        if (minuscula(p[0]) && !PARTICULAS.count(palavra)) return "«" + palavra + "» começa cortada";
        for (size_t k = 1; k < p.size(); ++k) {
            if (minuscula(p[k - 1]) && maiuscula(p[k])) return "«" + palavra + "» junta duas palavras";
            const bool dobrada = simples(p[k]) == simples(p[k - 1]);
            // No language of the package writes ww ("Fairwwell").
            if (dobrada && simples(p[k]) == U'w') return "«" + palavra + "» dobra uma consoante";
            if (lingua == Lingua::Outra) continue;
            // Neither Portuguese nor Spanish doubles a vowel ("Miraança", "Echaábal"); Spanish
            // doubles only c, l, n and r ("Menddo") and writes ñ only after a vowel ("Quinñal").
            if (dobrada && vogal(p[k])) return "«" + palavra + "» dobra uma vogal";
            if (dobrada && lingua == Lingua::Espanhol && !vogal(p[k]) &&
                std::u32string_view(U"clnr").find(simples(p[k])) == std::u32string_view::npos)
                return "«" + palavra + "» dobra uma consoante";
            if ((p[k] == U'ñ' || p[k] == U'Ñ') && !vogal(p[k - 1])) return "«" + palavra + "» põe ñ depois de consoante";
        }
    }
    return std::nullopt;
}

using Nomes = std::vector<std::pair<std::string, Lingua>>;

// Every broken name of the list, with why, and how many.
void sem_quebrados(const Nomes& nomes) {
    std::string lista;
    size_t n = 0;
    for (const auto& [nome, lingua] : nomes)
        if (const auto d = defeito(nome, lingua)) {
            lista += "\n  " + nome + ": " + *d;
            ++n;
        }
    EXPECT_EQ(n, 0u) << lista;
}

}  // namespace

TEST(NomesDoPacote, RegraDasPalavras) {
    struct Caso {
        const char* nome;
        Lingua lingua;
        std::optional<std::string> defeito;
    };
    const Caso casos[] = {
        // Halves drawn apart: a syllable glued to a whole name, a name's end alone.
        {"Juventud Lomas de TiDorado", Lingua::Espanhol, "«TiDorado» junta duas palavras"},
        {"Club Sportivo San RaCalchín", Lingua::Espanhol, "«RaCalchín» junta duas palavras"},
        {"Deportivo Cerro vear", Lingua::Espanhol, "«vear» começa cortada"},
        {"Juventud Paso mbú", Lingua::Espanhol, "«mbú» começa cortada"},
        {"Estadio Monte rasol", Lingua::Espanhol, "«rasol» começa cortada"},
        // Halves that meet on the same vowel, or on a consonant before ñ.
        {"Sporting Cervaais", Lingua::Portugues, "«Cervaais» dobra uma vogal"},
        {"Académico Futebol Clube de Miraança", Lingua::Portugues, "«Miraança» dobra uma vogal"},
        {"Borja Echaábal", Lingua::Espanhol, "«Echaábal» dobra uma vogal"},
        {"Estadio Garriizábal", Lingua::Espanhol, "«Garriizábal» dobra uma vogal"},
        {"Atlético Quinñal", Lingua::Espanhol, "«Quinñal» põe ñ depois de consoante"},
        {"Dani Olazñaga", Lingua::Espanhol, "«Olazñaga» põe ñ depois de consoante"},
        {"Borja Menddo", Lingua::Espanhol, "«Menddo» dobra uma consoante"},
        {"Unai Olazzabal", Lingua::Espanhol, "«Olazzabal» dobra uma consoante"},
        {"Ellis Fairwwell", Lingua::Outra, "«Fairwwell» dobra uma consoante"},
        {"Marrowwick Town Football Club", Lingua::Outra, "«Marrowwick» dobra uma consoante"},
        // Whole names: particles, hyphens, capitals, ñ after a vowel or first, the letters
        // Spanish doubles and those other languages double.
        {"Club Social y Deportivo Cerro Alvear", Lingua::Espanhol, std::nullopt},
        {"Club Juventud de Lomas de Dorado", Lingua::Espanhol, std::nullopt},
        {"Íñigo Larrañaga", Lingua::Espanhol, std::nullopt},
        {"Ñandú Arrizábal", Lingua::Espanhol, std::nullopt},
        {"Racing Club de Navarrada", Lingua::Espanhol, std::nullopt},
        {"Unión Deportiva Valluna", Lingua::Espanhol, std::nullopt},
        {"Académico Futebol Clube de Mirança", Lingua::Portugues, std::nullopt},
        {"Lucivaldo Moratelli", Lingua::Portugues, std::nullopt},
        {"Sociedade Esportiva Guajupoã", Lingua::Portugues, std::nullopt},
        {"Associação Atlética Aquiguá", Lingua::Portugues, std::nullopt},
        {"Turn- und Sportverein Mooshagen", Lingua::Outra, std::nullopt},
        {"Olympique de Saint-Omclairval", Lingua::Outra, std::nullopt},
        {"Reece Wrenmere", Lingua::Outra, std::nullopt},
        {"TSV Moosbrück", Lingua::Outra, std::nullopt},
        {"Viktoria Walddorf", Lingua::Outra, std::nullopt},
        {"Owen Whitton", Lingua::Outra, std::nullopt},
        {"Unione Sportiva Castelfosca", Lingua::Outra, std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(defeito(c.nome, c.lingua), c.defeito) << c.nome;
}

TEST(NomesDoPacote, ClubesDaCopiaEmbutida) {
    const auto pacote = ler_pacote(texto_do_pacote_embutido());
    ASSERT_TRUE(pacote);
    Nomes nomes;
    for (const ClubePacote& c : pacote->clubes) {
        const Lingua l = lingua_do_pais(c.pais);
        for (const std::string* n : {&c.nome, &c.nome_completo, &c.cidade, &c.estadio}) nomes.emplace_back(*n, l);
    }
    ASSERT_EQ(nomes.size(), 345u * 4);
    sem_quebrados(nomes);
}

TEST(NomesDoPacote, JogadoresDaCopiaEmbutida) {
    const auto pacote = ler_pacote(texto_do_pacote_embutido());
    ASSERT_TRUE(pacote);
    Nomes nomes;
    for (const ClubePacote& c : pacote->clubes)
        for (const JogadorPacote& j : c.elenco) nomes.emplace_back(j.nome, lingua_do_pais(c.pais));
    ASSERT_EQ(nomes.size(), 2498u);
    sem_quebrados(nomes);
}

// The fictional world joins no halves: its clubs, first names and surnames stand whole in
// fixed tables.
TEST(NomesDoPacote, MundoFicticio) {
    Nomes nomes;
    for (const auto& divisao : CLUBES_FICTICIOS)
        for (const ClubeFicticio& c : divisao) nomes.emplace_back(std::string(c.nome), Lingua::Portugues);
    for (const std::string_view n : PRIMEIROS_NOMES) nomes.emplace_back(std::string(n), Lingua::Portugues);
    for (const std::string_view n : SOBRENOMES) nomes.emplace_back(std::string(n), Lingua::Portugues);
    sem_quebrados(nomes);
}
