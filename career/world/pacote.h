#pragma once
// The world data package: countries, divisions and clubs (with the named players of
// some clubs) from which every new world is built. One package serves the whole run:
// a base.json in the data folder when it is acceptable, else the built-in copy.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "career/core/recusa.h"

struct DivisaoPacote {
    uint8_t nivel = 0;
    std::string nome;
    uint64_t clubes = 0;  // capped at 20 on reading
    uint64_t sobem = 0;
    uint64_t caem = 0;
    int64_t campeao = 0;
    int64_t cota = 0;
    uint64_t copa = 0;
    std::optional<bool> acesso_mata_mata;
    bool operator==(const DivisaoPacote&) const = default;
};

// Whether a division plays an access play-off: as the package states it, else only
// Brazil's fourth level.
inline bool tem_acesso_mata_mata(std::string_view pais, uint8_t nivel, std::optional<bool> declarado) {
    return declarado.value_or(pais == "BRA" && nivel == 4);
}

struct PaisPacote {
    std::string codigo;
    std::string nome;
    bool jogavel = false;
    float peso = 1.0f;
    std::string copa_nome;
    std::vector<DivisaoPacote> divisoes;
    bool operator==(const PaisPacote&) const = default;
};

struct JogadorPacote {
    std::string nome;
    uint32_t numero = 0;
    std::string posicao;  // "GOL", "ZAG", "MEI", "ATA"; anything else is left out
    std::optional<uint8_t> idade;
    uint8_t qualidade = 0;
    std::string nacao;
    bool operator==(const JogadorPacote&) const = default;
};

struct ClubePacote {
    std::string nome;
    std::string nome_completo;
    std::string sigla;
    std::string pais;
    uint8_t divisao = 0;
    std::string cidade;
    std::string uf;
    std::string estadio;
    uint32_t capacidade = 0;
    uint32_t titulos = 0;
    uint8_t reputacao = 0;
    std::optional<std::string> elenco_de;
    std::vector<JogadorPacote> elenco;
    bool operator==(const ClubePacote&) const = default;
};

struct Pacote {
    uint32_t versao = 0;
    std::string nome;
    uint32_t temporada = 0;
    std::string fonte;
    std::string extraido_em;
    std::vector<PaisPacote> paises;
    std::vector<ClubePacote> clubes;
    bool operator==(const Pacote&) const = default;
};

// Bounds of an acceptable package, well above any real football world, so that any
// package read loads and gives its start lists in well under a second and a few
// hundred MB: clubs in its list (the world it builds takes each at most once), named
// players, countries, divisions of all countries.
inline constexpr uint64_t MAXIMO_DE_CLUBES = 10000;
inline constexpr uint64_t MAXIMO_DE_JOGADORES = 300000;
inline constexpr uint64_t MAXIMO_DE_PAISES = 1000;
inline constexpr uint64_t MAXIMO_DE_DIVISOES = 2000;

// A division as the season's close moves its clubs: how many it holds, sends up and sends
// down, and whether an access play-off sends its two finalists up. A save's league that
// kept no moves, as in older saves, has them unknown: no rule is judged on them, but a
// play-off it kept still tells how many it sends up.
struct DivisaoQueMove {
    uint64_t clubes = 0;
    uint64_t sobem = 0;
    uint64_t caem = 0;
    bool mata_mata = false;
    bool conhecidos = true;  // sobem and caem
    bool operator==(const DivisaoQueMove&) const = default;
};

// The first rule of the close's moves that a country's divisions break, and the division
// that breaks it (of two neighbours, the one above). Each rule keeps every division's size
// season after season.
struct FaltaNosMovimentos {
    enum class Regra {
        MaisDoQueTem,       // sends up and down more clubs than it holds
        VizinhasDiscordam,  // the one above sends down other than the one below sends up
        MataMataNoTopo,     // a play-off with no division above
        MataMataSemDois,    // a play-off, but other than its two finalists go up
        AcimaDoMataMata,    // the one above a play-off whose own moves are unknown sends
                            // down other than the two finalists who come up
        SobemDoTopo,        // the first division sends clubs up
        CaemDoFundo,        // the last division sends clubs down
    };
    Regra regra;
    size_t divisao;
    bool operator==(const FaltaNosMovimentos&) const = default;
};

// The divisions given top first, each right below the one before it. The package reader
// holds every playable country to it, and the save reader the moves its leagues kept:
// each division whose moves are known to its own rules, each two neighbours whose moves
// are both known to the rule between them.
std::optional<FaltaNosMovimentos> falta_nos_movimentos(const std::vector<DivisaoQueMove>& divisoes);

// The whole document into a package, or the sentence saying why it is not an acceptable
// one: it does not read, passes a bound, or a playable country's leagues could not be
// built and closed season after season (among them a country listed twice, a level
// repeated or skipped).
std::variant<Pacote, Recusa> examinar_pacote(std::string_view texto);

// The same, nothing when the package is refused: the game falls back without a word.
std::optional<Pacote> ler_pacote(std::string_view texto);

// The built-in copy's text.
std::string_view texto_do_pacote_embutido();

// What a run's load found: the package in play, and, when the data folder held something
// named base.json that gave no package (the reader refused it, or it is a folder, or it
// could not be read), why, kept so that the player can be told how to mend it.
struct CargaDoPacote {
    std::optional<Pacote> pacote;
    std::optional<Recusa> recusa_do_arquivo;
    bool operator==(const CargaDoPacote&) const = default;
};

// base.json of the data folder when it gives a package, else the built-in copy.
CargaDoPacote carregar_pacote();

// A one-time slot: the first caller runs the load, concurrent callers wait for it,
// and every later call gets the same value.
class SlotDoPacote {
public:
    const CargaDoPacote& obter(const std::function<CargaDoPacote()>& carregar) {
        std::call_once(uma_vez_, [&] { valor_ = carregar(); });
        return valor_;
    }

private:
    std::once_flag uma_vez_;
    CargaDoPacote valor_;
};

// The package of this run, loaded at the first use.
const std::optional<Pacote>& PACOTE();

// Why the data folder's base.json gave this run no package; none when the folder holds
// nothing of that name, or when it is the package in play.
const std::optional<Recusa>& recusa_do_base_json();

// The start screen's credit line, of this run's package or of the one given.
std::string creditos_do_pacote();
std::string creditos_do_pacote(const std::optional<Pacote>& pacote);
