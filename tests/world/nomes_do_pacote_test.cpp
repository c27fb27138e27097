// The built-in package's names read as words of their club's language: each word of a
// club's names (short and full name, city, stadium) and of a player's follows what its
// language writes: where "q" stands, which clusters of consonants and runs of vowels it
// writes, which letters it doubles, "m" before "p" and "b". A place that tools/gerar_base.py
// cuts in two stands only whole, no word is written twice, and no squad holds two players
// whose names differ only by accents (the market's search folds them). The fictional world
// takes its names whole from fixed tables, which the same rules read.
#include <gtest/gtest.h>

#include <map>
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

enum class Lingua { Portugues, Espanhol, Ingles, Italiano, Alemao, Frances };

Lingua lingua_do_pais(std::string_view pais) {
    if (pais == "ESP" || pais == "ARG") return Lingua::Espanhol;
    if (pais == "ENG") return Lingua::Ingles;
    if (pais == "ITA") return Lingua::Italiano;
    if (pais == "ALE") return Lingua::Alemao;
    if (pais == "FRA") return Lingua::Frances;
    return Lingua::Portugues;
}

// What each language writes. Clusters and runs are in lower case without accents; a
// consonant alone opens and closes a syllable in every language, so the tables hold only
// the longer ones.
struct Escrita {
    // Consonants that open a syllable together ("tr", "sch").
    std::set<std::string_view> ataques;
    // Consonants that close a syllable together ("nd", "rst").
    std::set<std::string_view> codas;
    // Three vowels in a row that the language writes ("eau", "aia").
    std::set<std::string_view> tres_vogais;
    // Vowels doubled anywhere in a word ("ee" in English); the others only in its first
    // syllable ("Saavedra", "Mooca").
    std::string_view vogais_dobradas;
};

const std::set<std::string_view> DOBRADAS_DE_CODA = {"bb", "cc", "dd", "ff", "gg", "kk", "ll", "mm",
                                                     "nn", "pp", "rr", "ss", "tt", "zz"};

const std::map<Lingua, Escrita>& escritas() {
    static const std::map<Lingua, Escrita> e = {
        {Lingua::Portugues,
         {{"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "pl", "pr", "tr", "vr", "ch", "lh", "nh"},
          {"ns", "rs", "bs"},
          {"aia", "aie", "aio", "eia", "eie", "eio", "oia", "oie", "oio", "uia", "uie", "uio", "uai", "uei", "uao", "iao", "iei", "aua"},
          ""}},
        {Lingua::Espanhol,
         {{"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "pl", "pr", "tr", "tl", "ch", "ll", "rr"},
          {"ns", "rs", "bs"},
          {"aia", "eia", "oia", "uia", "iai", "iei", "uai", "uei", "uay", "uey", "ioi"},
          ""}},
        {Lingua::Ingles,
         {{"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "pl", "pr", "tr", "tw", "dw", "sc", "sk", "sl", "sm",
           "sn", "sp", "st", "sw", "th", "sh", "ch", "wh", "ph", "wr", "kn", "str", "scr", "spr", "spl", "thr", "shr",
           "sch", "chr", "phr"},
          {"ck", "ct", "ft", "ld", "lf", "lk", "lm", "lp", "lt", "mp", "nd", "ng", "nk", "nt", "pt", "rb", "rc",
           "rd", "rf", "rg", "rk", "rl", "rm", "rn", "rp", "rs", "rt", "sk", "sp", "st", "th", "sh", "ch", "tch",
           "gh", "ght", "rth", "nch", "rch", "lch", "ns", "rst", "nth", "dg", "ps", "ks", "ts", "ds", "ls"},
          {"eau", "iou", "eou", "uee", "uea", "uie", "oui", "uoi", "ooe", "uay", "uoy"},
          "aeo"}},
        {Lingua::Italiano,
         {{"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "pl", "pr", "tr", "vr", "ch", "gh", "gn", "sb", "sc",
           "sd", "sf", "sg", "sl", "sm", "sn", "sp", "st", "sv", "sch", "sgr", "spr", "str", "scr", "sfr", "spl"},
          {},
          {"aia", "aie", "aio", "eia", "eio", "oia", "oio", "uio", "uoi", "iuo", "uai", "uei", "iei"},
          ""}},
        {Lingua::Alemao,
         {{"bl", "br", "cl", "dr", "fl", "fr", "gl", "gr", "kl", "kn", "kr", "pf", "pl", "pr", "sp", "st", "tr", "zw", "ch",
           "sch", "pfl", "pfr", "spr", "str", "schl", "schm", "schn", "schr", "schw"},
          {"ck", "ch", "sch", "tz", "nk", "ng", "nd", "nt", "ld", "lt", "lz", "lk", "lb", "lf", "lm", "rt", "rd", "rn",
           "rm", "rl", "rk", "rg", "rz", "rf", "rb", "ns", "st", "ft", "cht", "ngs", "nds", "rst", "mp", "pf", "dt",
           "hl", "hm", "hn", "hr", "ht", "rch", "lch", "nch", "rsch", "rdt", "ndt"},
          {"aue", "eue", "eie", "aui"},
          "aeo"}},
        {Lingua::Frances,
         {{"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "pl", "pr", "tr", "vr", "ch", "ph", "th", "gn", "sc",
           "sp", "st", "str", "spr", "scr", "chr", "phr"},
          {"nt", "rt", "rd", "rs", "st", "ns", "rn", "rl", "rm", "ct", "lt", "mb", "mp", "nc", "rc", "rg", "nd"},
          {"eau", "ieu", "oui", "oue", "oeu", "aie", "uei", "oie", "eui", "iee", "uee", "oua", "uai", "ueu"},
          "eo"}},
    };
    return e;
}

// The small words that names of clubs and places write in lower case.
const std::set<std::string_view> PARTICULAS = {"de", "del", "do", "da", "dos", "das", "e",   "y",  "el",
                                               "la", "las", "los", "di", "du", "des", "le", "und", "of"};

// What a surname writes before a capital inside its word ("McAllister", "DiStefano").
const std::set<std::string_view> PREFIXOS = {"Mc", "Mac", "Di", "De", "Da", "Du", "Le", "La", "Van", "Von", "Del", "O"};

// The places that tools/gerar_base.py cuts after their name's first syllable, with the
// word that stands before the name: a name writes such a place only whole, never its
// first syllable alone nor its end glued to another ("Lomas de Tivear", "Saint-Omroy").
struct LugarCortado {
    std::string_view antes;
    std::string_view comeco;
    std::string_view nome;
};
const LugarCortado LUGARES_CORTADOS[] = {
    {"San", "Ra", "Ralén"},         {"Villa", "Au", "Aurelia"},     {"Lomas de", "Ti", "Timbú"},
    {"Puerto", "Mi", "Mirasol"},    {"Colonia", "Al", "Alvear"},    {"Arroyo", "Fe", "Ferrín"},
    {"Bahía", "Qui", "Quilmes"},    {"Saint", "Om", "Omer"},
};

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

bool letra(char32_t c) { return minuscula(c) || maiuscula(c); }

bool vogal_de(char32_t c) { return std::u32string_view(U"aeiou").find(simples(c)) != std::u32string_view::npos; }

// A word in lower case without accents, and which of its letters are vowels: "y" is one
// unless a vowel follows it ("Tyler", "Uruguay"; "Yates").
struct Forma {
    std::string letras;
    std::vector<bool> vogal;
};

Forma forma(const std::u32string& p) {
    Forma f;
    for (char32_t c : p)
        if (letra(c)) f.letras += static_cast<char>(simples(c) < 128 ? simples(c) : '?');
    for (size_t k = 0; k < f.letras.size(); ++k) {
        const char c = f.letras[k];
        f.vogal.push_back(std::string_view("aeiou").find(c) != std::string_view::npos);
    }
    for (size_t k = 0; k < f.letras.size(); ++k)
        if (f.letras[k] == 'y') f.vogal[k] = !(k + 1 < f.letras.size() && f.vogal[k + 1]);
    // The u of "qu" is a letter of its consonant ("Sequeira").
    for (size_t k = 1; k < f.letras.size(); ++k)
        if (f.letras[k] == 'u' && f.letras[k - 1] == 'q') f.vogal[k] = false;
    return f;
}

bool ataque(const Escrita& e, std::string_view s) { return s.size() <= 1 || e.ataques.count(s); }
bool coda(const Escrita& e, std::string_view s) {
    return s.size() <= 1 || e.codas.count(s) || DOBRADAS_DE_CODA.count(s);
}

// A run of consonants within a word reads when it closes one syllable and opens the next;
// "qu" stands for one consonant ("Marquês").
bool consoantes_leem(const Escrita& e, std::string grupo, bool no_comeco, bool no_fim) {
    for (size_t q = grupo.find("qu"); q != std::string::npos; q = grupo.find("qu")) grupo.erase(q + 1, 1);
    if (no_comeco) return ataque(e, grupo);
    if (no_fim) return coda(e, grupo);
    for (size_t i = 0; i <= grupo.size(); ++i)
        if (coda(e, grupo.substr(0, i)) && ataque(e, grupo.substr(i))) return true;
    return false;
}

std::optional<std::string> defeito_da_palavra(const std::string& palavra, Lingua lingua) {
    const Escrita& e = escritas().at(lingua);
    const std::u32string p = decodifica_utf8(palavra);
    if (minuscula(p[0]) && !PARTICULAS.count(palavra)) return "«" + palavra + "» começa cortada";
    // An abbreviation in capitals ("TSV", "FC") spells no word.
    if (p.size() > 1 && maiusculas(palavra) == palavra) return std::nullopt;
    for (size_t k = 1; k < p.size(); ++k)
        if (minuscula(p[k - 1]) && maiuscula(p[k])) {
            std::string antes;
            for (size_t i = 0; i < k; ++i) anexar_utf8(antes, p[i]);
            if (!PREFIXOS.count(antes)) return "«" + palavra + "» junta duas palavras";
        }
    const Forma f = forma(p);
    const std::string& s = f.letras;
    const bool espanhol = lingua == Lingua::Espanhol, portugues = lingua == Lingua::Portugues;
    size_t primeira_vogal = s.size();
    for (size_t k = 0; k < s.size(); ++k)
        if (f.vogal[k]) {
            primeira_vogal = k;
            break;
        }
    if (primeira_vogal == s.size() && s.size() > 1) return "«" + palavra + "» não tem vogal";
    for (size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        const char seguinte = k + 1 < s.size() ? s[k + 1] : '\0';
        if (c == 'q' && !(seguinte == 'u' && k + 2 < s.size() && f.vogal[k + 2]) &&
            !(lingua == Lingua::Frances && k + 1 == s.size()))
            return "«" + palavra + "» põe q sem u e vogal depois";
        if (k > 0 && c == s[k - 1]) {
            if (c == 'w') return "«" + palavra + "» dobra uma consoante";
            if (f.vogal[k] && e.vogais_dobradas.find(c) == std::string_view::npos && k - 1 != primeira_vogal)
                return "«" + palavra + "» dobra uma vogal";
            // Spanish doubles only c, l, n and r ("Menddo", "Olazzabal").
            if (espanhol && !f.vogal[k] && std::string_view("clnr").find(c) == std::string_view::npos)
                return "«" + palavra + "» dobra uma consoante";
        }
        if (espanhol && k > 0 && (c == 'l' || c == 'r') && s[k - 1] == c && seguinte && !f.vogal[k + 1])
            return "«" + palavra + "» põe " + std::string(2, c) + " antes de consoante";
        if ((espanhol || portugues) && c == 'n' && (seguinte == 'p' || seguinte == 'b'))
            return "«" + palavra + "» escreve n antes de " + std::string(1, seguinte);
    }
    for (size_t k = 1; k < p.size(); ++k)
        if ((p[k] == U'ñ' || p[k] == U'Ñ') && !vogal_de(p[k - 1])) return "«" + palavra + "» põe ñ depois de consoante";
    // Runs of consonants and of vowels.
    for (size_t k = 0; k < s.size();) {
        size_t fim = k;
        while (fim < s.size() && f.vogal[fim] == f.vogal[k]) ++fim;
        const std::string_view grupo = std::string_view(s).substr(k, fim - k);
        if (!f.vogal[k] && grupo.size() >= 3 && !consoantes_leem(e, std::string(grupo), k == 0, fim == s.size()))
            return "«" + palavra + "» junta as consoantes «" + std::string(grupo) + "»";
        if (f.vogal[k] && grupo.size() >= 3)
            for (size_t i = 0; i + 3 <= grupo.size(); ++i)
                if (!e.tres_vogais.count(grupo.substr(i, 3)) ||
                    (grupo.size() > 3 && lingua != Lingua::Frances))
                    return "«" + palavra + "» junta as vogais «" + std::string(grupo) + "»";
        k = fim;
    }
    // A word glued to itself ("Villeville", "Clairclairval").
    for (size_t n = 4; 2 * n <= s.size(); ++n)
        for (size_t k = 0; k + 2 * n <= s.size(); ++k)
            if (s.compare(k, n, s, k + n, n) == 0) return "«" + palavra + "» repete uma palavra";
    // The end of a cut place glued to another word.
    for (const LugarCortado& l : LUGARES_CORTADOS) {
        const std::string_view resto = l.nome.substr(l.comeco.size());
        if (resto.size() >= 3 && palavra != l.nome && palavra.size() >= resto.size() &&
            minusculas(palavra).ends_with(resto))
            return "«" + palavra + "» põe o fim de " + std::string(l.nome) + " em outra palavra";
    }
    return std::nullopt;
}

// Where a cut place's first syllable stands without the rest of its name ("Lomas de Ti
// Dorado", "Saint-Omroy").
std::optional<std::string> lugar_pela_metade(const std::vector<std::string>& palavras, size_t k) {
    for (const LugarCortado& l : LUGARES_CORTADOS) {
        std::string antes;
        const size_t n = std::string_view(l.antes).find(' ') == std::string_view::npos ? 1 : 2;
        if (k < n) continue;
        for (size_t i = k - n; i < k; ++i) antes += (antes.empty() ? "" : " ") + palavras[i];
        const std::string& p = palavras[k];
        if (antes != l.antes || !p.starts_with(l.comeco) || p == l.nome) continue;
        const size_t c = l.comeco.size();
        if (p.size() == c || p.compare(c, 1, l.nome, c, 1) != 0)
            return "«" + p + "» corta " + std::string(l.antes) + " " + std::string(l.nome);
    }
    return std::nullopt;
}

// What breaks the first broken word of the name, or nothing when every word reads whole.
// Words are parted by blanks and hyphens ("Saint-Omer", "Turn- und Sportverein").
std::optional<std::string> defeito(std::string_view nome, Lingua lingua) {
    std::vector<std::string> palavras;
    std::vector<char> separadores;
    size_t i = 0;
    while (i <= nome.size()) {
        const size_t fim = std::min(nome.find_first_of(" -", i), nome.size());
        if (fim > i) {
            palavras.emplace_back(nome.substr(i, fim - i));
            separadores.push_back(fim < nome.size() ? nome[fim] : '\0');
        }
        i = fim + 1;
    }
    for (size_t k = 0; k < palavras.size(); ++k) {
        if (const auto d = defeito_da_palavra(palavras[k], lingua)) return d;
        if (const auto d = lugar_pela_metade(palavras, k)) return d;
        // A word written twice in a row ("Ville Ville"); a hyphen joins a place's two like
        // halves ("Baden-Baden").
        if (k > 0 && separadores[k - 1] == ' ' && minusculas(palavras[k]) == minusculas(palavras[k - 1]))
            return "«" + palavras[k] + "» repete uma palavra";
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
    using L = Lingua;
    const Caso casos[] = {
        // Halves drawn apart: a syllable glued to a whole name, a name's end alone.
        {"Juventud Lomas de TiDorado", L::Espanhol, "«TiDorado» junta duas palavras"},
        {"Club Sportivo San RaCalchín", L::Espanhol, "«RaCalchín» junta duas palavras"},
        {"Deportivo Cerro vear", L::Espanhol, "«vear» começa cortada"},
        {"Juventud Paso mbú", L::Espanhol, "«mbú» começa cortada"},
        {"Estadio Monte rasol", L::Espanhol, "«rasol» começa cortada"},
        // A cut place only whole: its end glued to another place's start, or its first
        // syllable alone.
        {"Deportivo Cerro Vear", L::Espanhol, "«Vear» põe o fim de Alvear em outra palavra"},
        {"Club Juventud de Lomas de Tivear", L::Espanhol, "«Tivear» põe o fim de Alvear em outra palavra"},
        {"Villa Aulmes", L::Espanhol, "«Aulmes» põe o fim de Quilmes em outra palavra"},
        {"Lomas de Tirasol", L::Espanhol, "«Tirasol» põe o fim de Mirasol em outra palavra"},
        {"Atlético Puerto Mivear", L::Espanhol, "«Mivear» põe o fim de Alvear em outra palavra"},
        {"Juventud Lomas de Ti Dorado", L::Espanhol, "«Ti» corta Lomas de Timbú"},
        {"Sportivo Villa Au", L::Espanhol, "«Au» corta Villa Aurelia"},
        {"Olympique Saint-Omgravier", L::Frances, "«Omgravier» corta Saint Omer"},
        {"Stade Saint-Omroy", L::Frances, "«Omroy» corta Saint Omer"},
        {"Olympique de Saint-Omclairval", L::Frances, "«Omclairval» corta Saint Omer"},
        // A word twice.
        {"AS Villeville", L::Frances, "«Villeville» repete uma palavra"},
        {"Stade Clairclairval", L::Frances, "«Clairclairval» repete uma palavra"},
        {"Stade Ville Ville", L::Frances, "«Ville» repete uma palavra"},
        // q only before u and a vowel.
        {"Matteo Pasqalo", L::Italiano, "«Pasqalo» põe q sem u e vogal depois"},
        {"Simone Pasqoni", L::Italiano, "«Pasqoni» põe q sem u e vogal depois"},
        {"Lorenzo Pasquzzi", L::Italiano, "«Pasquzzi» põe q sem u e vogal depois"},
        {"Unai Marqez", L::Espanhol, "«Marqez» põe q sem u e vogal depois"},
        // Clusters of consonants the language does not write.
        {"Tyler Hargrton", L::Ingles, "«Hargrton» junta as consoantes «rgrt»"},
        {"Kieran Hargrcroft", L::Ingles, "«Hargrcroft» junta as consoantes «rgrcr»"},
        {"Ellis Fairwmore", L::Ingles, "«Fairwmore» junta as consoantes «rwm»"},
        {"Owen Fairwley", L::Ingles, "«Fairwley» junta as consoantes «rwl»"},
        {"Fermín Mendzabal", L::Espanhol, "«Mendzabal» junta as consoantes «ndz»"},
        {"Unai Mendvarría", L::Espanhol, "«Mendvarría» junta as consoantes «ndv»"},
        {"Estadio Castma", L::Espanhol, "«Castma» junta as consoantes «stm»"},
        {"Dietrmann-Stadion", L::Alemao, "«Dietrmann» junta as consoantes «trm»"},
        {"Schwmann-Stadion", L::Alemao, "«Schwmann» junta as consoantes «schwm»"},
        {"Stade Dufrhand", L::Frances, "«Dufrhand» junta as consoantes «frh»"},
        {"Estádio Cortnho", L::Portugues, "«Cortnho» junta as consoantes «rtnh»"},
        {"Stadio Scarpstra", L::Italiano, "«Scarpstra» junta as consoantes «rpstr»"},
        {"Hallw", L::Alemao, "«Hallw» junta as consoantes «llw»"},
        {"Brck", L::Alemao, "«Brck» não tem vogal"},
        // Spanish ll and rr only before a vowel; m, not n, before p and b.
        {"Estadio Pellma", L::Espanhol, "«Pellma» põe ll antes de consoante"},
        {"Estadio Gorrte", L::Espanhol, "«Gorrte» põe rr antes de consoante"},
        {"Racing Quinblanca", L::Espanhol, "«Quinblanca» escreve n antes de b"},
        {"Estádio Canpina", L::Portugues, "«Canpina» escreve n antes de p"},
        // Three vowels no word of the language writes, and doubled vowels past the first
        // syllable.
        {"Académico Lououço", L::Portugues, "«Lououço» junta as vogais «ouou»"},
        {"Académico Alvaouço", L::Portugues, "«Alvaouço» junta as vogais «aou»"},
        {"Stade Miraais", L::Frances, "«Miraais» dobra uma vogal"},
        {"Sporting Cervaais", L::Portugues, "«Cervaais» dobra uma vogal"},
        {"Sporting Cervaeis", L::Portugues, "«Cervaeis» junta as vogais «aei»"},
        {"Unione Sportiva Montaeo", L::Italiano, "«Montaeo» junta as vogais «aeo»"},
        {"Academico Futebol Clube de Miraança", L::Portugues, "«Miraança» dobra uma vogal"},
        {"Borja Echaábal", L::Espanhol, "«Echaábal» dobra uma vogal"},
        {"Estadio Garriizábal", L::Espanhol, "«Garriizábal» dobra uma vogal"},
        {"Reece Whituu", L::Ingles, "«Whituu» dobra uma vogal"},
        {"Vieira Uniao", L::Portugues, std::nullopt},
        // ñ after a consonant; consonants Spanish does not double, ww.
        {"Atlético Quinñal", L::Espanhol, "«Quinñal» põe ñ depois de consoante"},
        {"Dani Olazñaga", L::Espanhol, "«Olazñaga» põe ñ depois de consoante"},
        {"Borja Menddo", L::Espanhol, "«Menddo» dobra uma consoante"},
        {"Unai Olazzabal", L::Espanhol, "«Olazzabal» dobra uma consoante"},
        {"Ellis Fairwwell", L::Ingles, "«Fairwwell» dobra uma consoante"},
        {"Marrowwick Town Football Club", L::Ingles, "«Marrowwick» dobra uma consoante"},
        // Real names: particles, hyphens, capitals after Mc and Di, ñ after a vowel or
        // first, the letters each language doubles, its clusters and its runs of vowels.
        {"Saavedra", L::Espanhol, std::nullopt},
        {"Mooca", L::Portugues, std::nullopt},
        {"McAllister", L::Ingles, std::nullopt},
        {"DiStefano", L::Italiano, std::nullopt},
        {"Alfredo DiStefano", L::Espanhol, std::nullopt},
        {"MacDonald", L::Ingles, std::nullopt},
        {"Aarón Mendizábal", L::Espanhol, std::nullopt},
        {"Club Social y Deportivo Cerro Alvear", L::Espanhol, std::nullopt},
        {"Club Juventud de Lomas de Dorado", L::Espanhol, std::nullopt},
        {"Lomas de Timbú", L::Espanhol, std::nullopt},
        {"Villa Aurelia", L::Espanhol, std::nullopt},
        {"Bahía Quilmes", L::Espanhol, std::nullopt},
        {"Lomas de Alvear", L::Espanhol, std::nullopt},
        {"Stade Saint-Omer", L::Frances, std::nullopt},
        {"Olympique de Saint-Clairval", L::Frances, std::nullopt},
        {"Íñigo Larrañaga", L::Espanhol, std::nullopt},
        {"Ñandú Arrizábal", L::Espanhol, std::nullopt},
        {"Racing Club de Navarrada", L::Espanhol, std::nullopt},
        {"Unión Deportiva Valluna", L::Espanhol, std::nullopt},
        {"Estadio Iriarte", L::Espanhol, std::nullopt},
        {"Atlético Quimblanca", L::Espanhol, std::nullopt},
        {"Castro Urdiales", L::Espanhol, std::nullopt},
        {"Uruguay", L::Espanhol, std::nullopt},
        {"Buey Arriola", L::Espanhol, std::nullopt},
        {"Constanza Ledesma", L::Espanhol, std::nullopt},
        {"Tlaxcala", L::Espanhol, std::nullopt},
        {"Académico Futebol Clube de Mirança", L::Portugues, std::nullopt},
        {"Lucivaldo Moratelli", L::Portugues, std::nullopt},
        {"Sociedade Esportiva Guajupoã", L::Portugues, std::nullopt},
        {"Associação Atlética Aquiguá", L::Portugues, std::nullopt},
        {"Praia Grande", L::Portugues, std::nullopt},
        {"Goiás", L::Portugues, std::nullopt},
        {"Itambé", L::Portugues, std::nullopt},
        {"Campinas", L::Portugues, std::nullopt},
        {"Ferreira Louredo", L::Portugues, std::nullopt},
        {"Castro Verde", L::Portugues, std::nullopt},
        {"Itaquaquecetuba", L::Portugues, std::nullopt},
        {"Paraguai", L::Portugues, std::nullopt},
        {"Sequeira Marquês", L::Portugues, std::nullopt},
        {"Cauã", L::Portugues, std::nullopt},
        {"Turn- und Sportverein Mooshagen", L::Alemao, std::nullopt},
        {"TSV Moosbrück", L::Alemao, std::nullopt},
        {"Viktoria Walddorf", L::Alemao, std::nullopt},
        {"Baden-Baden", L::Alemao, std::nullopt},
        {"Dietrich Schwinger", L::Alemao, std::nullopt},
        {"Ludwig Reinhardt", L::Alemao, std::nullopt},
        {"Lindenstedt", L::Alemao, std::nullopt},
        {"Neue Bauer", L::Alemao, std::nullopt},
        {"Fußballclub", L::Alemao, std::nullopt},
        {"Beaulieu", L::Frances, std::nullopt},
        {"Montbrison", L::Frances, std::nullopt},
        {"Marchand", L::Frances, std::nullopt},
        {"Vallée", L::Frances, std::nullopt},
        {"Cinq-Mars", L::Frances, std::nullopt},
        {"Reece Wrenmere", L::Ingles, std::nullopt},
        {"Owen Whitton", L::Ingles, std::nullopt},
        {"Hargreaves", L::Ingles, std::nullopt},
        {"Fairweather", L::Ingles, std::nullopt},
        {"Ashcroft", L::Ingles, std::nullopt},
        {"Larchthorpe", L::Ingles, std::nullopt},
        {"Thistlethwaite", L::Ingles, std::nullopt},
        {"Tyler Moore", L::Ingles, std::nullopt},
        {"Beaumont", L::Ingles, std::nullopt},
        {"Strand", L::Ingles, std::nullopt},
        {"Unione Sportiva Castelfosca", L::Italiano, std::nullopt},
        {"Pasquini", L::Italiano, std::nullopt},
        {"Pascuzzi", L::Italiano, std::nullopt},
        {"Pistoia", L::Italiano, std::nullopt},
        {"Buoi", L::Italiano, std::nullopt},
        {"Sgrò", L::Italiano, std::nullopt},
        {"Montestrada", L::Italiano, std::nullopt},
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

// The market's search folds accents: no squad holds two players it cannot tell apart,
// nor does the world.
TEST(NomesDoPacote, NenhumNomeDifereSoPorAcentos) {
    const auto pacote = ler_pacote(texto_do_pacote_embutido());
    ASSERT_TRUE(pacote);
    std::map<std::string, std::string> no_mundo;
    std::string gemeos;
    size_t no_elenco = 0;
    for (const ClubePacote& c : pacote->clubes) {
        std::map<std::string, std::string> no_clube;
        for (const JogadorPacote& j : c.elenco) {
            const std::string chave = normalizar_busca(j.nome);
            if (const auto [it, novo] = no_clube.emplace(chave, j.nome); !novo) {
                gemeos += "\n  " + c.nome + ": " + it->second + ", " + j.nome;
                ++no_elenco;
            }
            if (const auto [it, novo] = no_mundo.emplace(chave, j.nome); !novo && it->second != j.nome)
                gemeos += "\n  " + it->second + ", " + j.nome;
        }
    }
    EXPECT_EQ(no_elenco, 0u) << gemeos;
    EXPECT_TRUE(gemeos.empty()) << gemeos;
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
