#pragma once
// The records of one career: the root Career, its clubs and their players.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/atributos.h"
#include "career/core/carreira.h"
#include "career/core/competicoes.h"
#include "career/core/financas.h"
#include "career/core/mercado.h"
#include "career/core/tatica.h"
#include "career/core/treino.h"
#include "career/core/vestiario.h"

// A player's own position group. The save writes the variant name; the data
// package and the views write the three-letter code.
enum class Posicao : uint8_t { Goleiro = 0, Defensor = 1, Meia = 2, Atacante = 3 };

// Which day of the current round comes next.
enum class Etapa : uint8_t { MeioDeSemana = 0, FimDeSemana = 1 };

const char* codigo_da_posicao(Posicao p);  // "GOL", "ZAG", "MEI", "ATA"
const char* nome_da_posicao(Posicao p);    // "Goleiro", "Defensor", "Meia", "Atacante"

// One finished season of a player.
struct TemporadaDoJogador {
    uint32_t temporada = 0;
    std::string clube;
    uint8_t divisao = 0;
    uint8_t idade = 0;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    float nota = 0.0f;
    uint32_t melhor_partida = 0;
    uint8_t habilidade = 0;

    bool operator==(const TemporadaDoJogador&) const = default;
};

struct Jogador {
    uint64_t id = 0;
    std::string nome;
    uint8_t idade = 0;
    Posicao posicao = Posicao::Goleiro;
    A atributos;
    uint8_t potencial = 0;
    uint8_t moral = 0;
    uint8_t condicao = 0;
    uint32_t lesionado_ate = 0;  // moment; 0 = fit
    uint8_t amarelos = 0;
    uint32_t suspenso_ate = 0;   // moment
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    float nota_soma = 0.0f;
    uint32_t melhor_partida = 0;
    uint32_t selecoes = 0;
    std::string nacionalidade;
    uint32_t convocacoes = 0;
    std::vector<float> ultimas_notas;
    std::vector<bool> ultimas_presencas;
    std::optional<Promessa> promessa;
    uint32_t calado_ate = 0;     // moment
    int64_t salario = 0;         // reais a year
    uint32_t contrato_ate = 0;   // last season of the contract
    std::optional<Emprestimo> emprestimo;
    std::optional<int64_t> pedido;
    bool sem_renovacao = false;
    uint32_t temporadas_livre = 0;
    std::vector<TemporadaDoJogador> historico;

    // Available at a moment: neither injured nor suspended any more.
    bool disponivel_em(uint32_t momento) const {
        return momento >= lesionado_ate && momento >= suspenso_ate;
    }
    uint8_t habilidade_na_posicao(Posicao p) const;

    bool operator==(const Jogador&) const = default;
};

struct Clube {
    uint64_t id = 0;             // always its index in Career.clubes
    std::string nome;
    std::string sigla;
    std::string pais = "BRA";
    uint8_t divisao = 0;
    uint8_t reputacao = 0;
    uint32_t estadio = 0;
    int64_t caixa = 0;
    std::vector<Jogador> elenco;
    std::vector<uint64_t> titulares;  // positions in elenco, slot order
    std::string formacao = "4-4-2";
    std::vector<std::string> titulos;
    std::string uf;
    uint32_t titulos_antes = 0;
    std::vector<Jogador> base;
    std::string tecnico;
    std::vector<uint32_t> ranking;          // newest first, five kept
    std::vector<uint32_t> ranking_tecnico;
    Estrutura estrutura;
    int64_t patrocinio = 0;
    std::optional<uint64_t> posicao_anterior;
    Balanco balanco;
    Balanco balanco_anterior;

    bool operator==(const Clube&) const = default;
};

// A national team of the World Cup holds a whole club.
#include "career/core/mundial.h"
#include "career/core/recusa.h"

struct PartidaAoVivo;  // the user's match while it is watched; defined with the live match

struct Career {
    uint64_t seed = 0;
    std::string tecnico;
    uint64_t clube = 0;
    uint32_t temporada = 2026;
    uint64_t rodada = 0;
    std::vector<Clube> clubes;
    std::vector<Liga> ligas;
    std::vector<Copa> copas;
    std::vector<Torneio> continentais;
    std::optional<Mundial> mundial;
    std::optional<std::string> minha_selecao;
    std::optional<std::string> convite_selecao;
    TaticaEscolhida tatica;
    std::vector<std::string> historico;
    std::vector<Conversa> conversas;
    uint64_t proxima_conversa = 0;
    uint64_t proximo_id = 0;
    uint32_t ultima_janela = 0;
    uint8_t reputacao_tecnico = 0;
    std::optional<Proposta> proposta;
    std::vector<Passagem> passagens;
    std::vector<uint32_t> ranking_tecnico;
    uint32_t sondagem_liberada_em = 0;
    float paciencia = 0.0f;
    uint8_t clima_avisado = 0;
    std::optional<Demissao> demissao;
    Plano treino;
    Etapa etapa = Etapa::MeioDeSemana;
    std::vector<Estadual> estaduais;
    std::vector<Jogador> livres;
    std::optional<Copa> copa;  // older saves only: read, moved into copas, never written

    // In memory only, never saved.
    std::vector<int16_t> ultimos_quadros;       // replay of the user's last match
    std::vector<std::string> noticias_pendentes;  // the day's news not yet handed out
    std::shared_ptr<PartidaAoVivo> partida_ao_vivo;  // present only while the user watches his match

    // The current moment: season × 100 + round.
    uint32_t momento() const { return temporada * 100u + static_cast<uint32_t>(rodada); }

    bool operator==(const Career&) const = default;
};

// The refusal of a club index the career does not have; none for one it has.
inline std::optional<Recusa> clube_inexistente(const Career& career, uint64_t i) {
    if (i < career.clubes.size()) return std::nullopt;
    return Recusa{"clube " + std::to_string(i) + " não existe"};
}
