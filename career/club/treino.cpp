/*
 * Keeps the training choices as two tables of names and readings, gives each load its effect on a
 * match, and fills the training screen from the coach's squad. escolha goes from an enum value to
 * its row, and por_nome from an exact name back to the value. definir_treino just stores the plan;
 * efeito_da_carga_do_clube looks it up in career.treino at each call, so a new plan counts from
 * the next call on.
 */
#include "career/club/treino.h"

#include <array>

namespace {

// A row's position in its table is the enum value it stands for, so reordering rows changes what a
// name means.
struct Escolha {
    const char* nome;
    const char* leitura;
};

// The numbers in the load's readings are the ones efeito_da_carga applies.
constexpr std::array<Escolha, 3> CARGAS{{
    {"leve", "poupa: o titular chega ao domingo com 44 de condição em vez de 35, se machuca menos — e o elenco "
             "evolui menos na virada"},
    {"normal", "o equilíbrio: nada é poupado e nada é forçado"},
    {"forte", "aperta: o elenco evolui mais na virada, mas o titular joga com 30 de condição em vez de 35 e se "
              "machuca uma vez e meia mais"},
}};

constexpr std::array<Escolha, 4> ENFASES{{
    {"nenhuma", "o crescimento se espalha por igual pelos treze atributos"},
    {"fisico", "velocidade, aceleração, agilidade, fôlego e físico crescem mais — e o resto, menos"},
    {"tecnico", "passe, finalização, drible e marcação crescem mais — e o resto, menos"},
    {"mental", "visão, posicionamento, decisão e reflexo crescem mais — e o resto, menos"},
}};

template <class E, size_t N>
const Escolha& escolha(const std::array<Escolha, N>& tabela, E e) {
    const size_t i = static_cast<size_t>(e);
    // A value beyond the table falls back to the first row instead of reading past the end.
    return tabela[i < N ? i : 0];
}

template <class E, size_t N>
std::optional<E> por_nome(const std::array<Escolha, N>& tabela, std::string_view nome) {
    for (size_t i = 0; i < N; ++i)
        if (nome == tabela[i].nome) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

EfeitoDaCarga efeito_da_carga(Carga carga) {
    switch (carga) {
        case Carga::leve: return {-2, 44, 16, 0.65f};
        // Equal to the defaults of EfeitoDaCarga, which the other clubs receive; changing one
        // without the other would set them apart from the normal load.
        case Carga::normal: return {0, 35, 12, 1.0f};
        case Carga::forte: return {3, 30, 8, 1.5f};
    }
    return {};
}

EfeitoDaCarga efeito_da_carga_do_clube(const Career& career, uint64_t clube) {
    // The plan belongs to the career, not to a club, so it follows career.clube when that changes.
    return clube == career.clube ? efeito_da_carga(career.treino.carga) : EfeitoDaCarga{};
}

const char* nome_da_carga(Carga carga) { return escolha(CARGAS, carga).nome; }
const char* nome_da_enfase(Enfase enfase) { return escolha(ENFASES, enfase).nome; }
const char* leitura_da_carga(Carga carga) { return escolha(CARGAS, carga).leitura; }
const char* leitura_da_enfase(Enfase enfase) { return escolha(ENFASES, enfase).leitura; }
std::optional<Carga> carga_por_nome(std::string_view nome) { return por_nome<Carga>(CARGAS, nome); }
std::optional<Enfase> enfase_por_nome(std::string_view nome) { return por_nome<Enfase>(ENFASES, nome); }

TreinoView treino(const Career& career) {
    TreinoView v;
    v.carga = nome_da_carga(career.treino.carga);
    v.enfase = nome_da_enfase(career.treino.enfase);
    v.leitura_carga = leitura_da_carga(career.treino.carga);
    v.leitura_enfase = leitura_da_enfase(career.treino.enfase);
    // Without a club at that index, the plan's names and readings still go out, with the figures
    // left at zero.
    if (career.clube >= career.clubes.size()) return v;
    const std::vector<Jogador>& elenco = career.clubes[career.clube].elenco;
    const uint32_t agora = career.momento();
    uint64_t soma = 0;
    for (const Jogador& j : elenco) {
        soma += j.condicao;
        if (!j.disponivel_em(agora)) ++v.indisponiveis;
        // From the moment lesionado_ate is reached, a condition of 69 counts as at risk and 70
        // does not.
        if (agora >= j.lesionado_ate && j.condicao < 70) ++v.em_risco;
    }
    // The mean is truncated: 70, 71 and 71 give 70. An empty squad keeps 0 and avoids a division
    // by zero.
    if (!elenco.empty()) v.condicao_media = static_cast<uint8_t>(soma / elenco.size());
    return v;
}

TreinoDefinido definir_treino(Career& career, Carga carga, Enfase enfase) {
    career.treino = Plano{carga, enfase};
    // The answer quotes the load's reading alone; the emphasis is stored without being mentioned.
    return TreinoDefinido{std::string("Treino da semana: ") + leitura_da_carga(carga) + "."};
}
