#pragma once
// The dashboard: the one record the page redraws its frame from, computed on demand
// from the career and never stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "career/tecnico/demissao.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "career/tecnico/propostas_de_emprego.h"
#include "career/world/consultas.h"

// The coach's club's match on the coming day.
struct ProximoJogo {
    std::string adversario;
    std::string sigla;
    bool em_casa = false;
    uint8_t forca_adversario = 0;
    bool operator==(const ProximoJogo&) const = default;
};

struct TaticaAtual {
    float linha = 0.0f;
    float largura = 0.0f;
    float pressao = 0.0f;
    std::optional<uint64_t> batedor_penalti;
    std::optional<uint64_t> batedor_falta;
    std::optional<uint64_t> batedor_escanteio;
    std::optional<uint64_t> sugestao_penalti;
    std::optional<uint64_t> sugestao_falta;
    std::optional<uint64_t> sugestao_escanteio;
    bool operator==(const TaticaAtual&) const = default;
};

struct PainelView {
    std::string tecnico;
    uint64_t clube = 0;
    std::string clube_nome;
    std::string clube_sigla;
    std::string pais;
    std::string pais_nome;
    std::vector<DivisaoResumo> divisoes_do_pais;
    std::string copa_nome;
    uint8_t divisao = 0;
    int64_t caixa = 0;
    uint32_t temporada = 0;
    uint64_t rodada = 0;
    uint64_t total_rodadas = 0;
    uint64_t posicao = 0;
    uint32_t pontos = 0;
    std::optional<ProximoJogo> proximo;
    std::string compromisso;
    bool meio_de_semana = false;
    TaticaAtual tatica;
    bool temporada_encerrada = false;
    std::vector<std::string> historico;
    uint64_t conversas_pendentes = 0;
    uint64_t contratos_a_vencer = 0;
    uint64_t elenco_em_risco = 0;
    std::optional<PropostaDeClube> proposta;
    uint8_t reputacao_tecnico = 0;
    uint8_t cartaz = 0;
    Diretoria diretoria;
    std::optional<AvisoDeDemissao> demissao;
    uint64_t rodadas_da_divisao = 0;
    bool mundial_em_andamento = false;
    std::optional<std::string> selecao_nome;
    std::optional<std::string> convite_selecao;
    uint64_t vagas_continental = 0;
    std::string continental_nome;
    uint64_t vagas_continental_2 = 0;
    std::string continental_2_nome;
    uint8_t forca = 0;  // the squad's strength, as the club lists show it: the mean of its best eleven
    bool operator==(const PainelView&) const = default;
};

// What the coming day holds for the coach's club: its text and the match, if any.
struct Compromisso {
    std::string texto;
    std::optional<ProximoJogo> proximo;
    bool meio_de_semana = false;
};
Compromisso proximo_compromisso(const Career& career);

PainelView painel(const Career& career);
