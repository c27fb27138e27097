#pragma once
// World rankings of clubs and coaches: five-season sums of the points each closed
// season earned. Only the ranking screen reads them.
#include <cstdint>
#include <string>
#include <vector>

struct Career;
struct Clube;

struct ClubeNoRanking {
    uint64_t posicao = 0;
    std::string clube;
    std::string sigla;
    std::string pais;
    std::string pais_nome;
    std::string divisao;
    uint32_t pontos = 0;
    uint32_t pontos_ano = 0;
    bool voce = false;

    bool operator==(const ClubeNoRanking&) const = default;
};

struct TecnicoNoRanking {
    uint64_t posicao = 0;
    std::string nome;
    std::string clube;
    std::string sigla;
    uint32_t pontos = 0;
    uint32_t pontos_ano = 0;
    bool voce = false;

    bool operator==(const TecnicoNoRanking&) const = default;
};

struct RankingsView {
    std::vector<ClubeNoRanking> clubes;
    std::vector<TecnicoNoRanking> tecnicos;
    uint64_t temporadas = 5;
    uint64_t fechadas = 0;

    bool operator==(const RankingsView&) const = default;
};

// The sum of the newest five entries.
uint32_t coeficiente(const std::vector<uint32_t>& pontos);

ClubeNoRanking linha_do_ranking_de_clube(const Career& career, uint64_t posicao, uint64_t clube);
TecnicoNoRanking linha_do_ranking_de_tecnico(const Career& career, uint64_t posicao, uint64_t clube, bool voce);

// The first `quantos` rows, then the user's own row when it is not among them.
std::vector<ClubeNoRanking> ranking_de_clubes(const Career& career, uint64_t quantos);
std::vector<TecnicoNoRanking> ranking_de_tecnicos(const Career& career, uint64_t quantos);
RankingsView rankings(const Career& career, uint64_t quantos);
