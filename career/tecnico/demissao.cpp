/*
 * Takes a coach from dismissal to his next club. demitir stores a Demissao with the clubs open to
 * him, and aviso_de_demissao turns it into what is shown. aceitar_recolocacao takes a club from
 * that stored list, and resolver_demissao_pendente picks the first one in his place. Until one of
 * them succeeds career.clube still names the club that sacked him; assumir_clube moves it and
 * resets what belonged to the old squad.
 */
#include "career/tecnico/demissao.h"

#include <algorithm>

#include "career/club/diretoria.h"
#include "career/club/escalacao.h"
#include "career/club/passagem.h"
#include "career/competitions/reputacao.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/sais.h"
#include "career/world/consultas.h"
#include "career/world/geracao.h"

namespace {

// A computer coach for a club left without one: first name and surname drawn from the
// moment and the purpose.
void novo_tecnico(Career& career, uint64_t clube, uint64_t sal) {
    Gerador g = Gerador::novo(semente_de(career.seed, career.momento(), sal));
    const std::string_view primeiro = PRIMEIROS_NOMES[g.escolha(NUMERO_DE_PRIMEIROS_NOMES)];
    const std::string_view sobrenome = SOBRENOMES[g.escolha(NUMERO_DE_SOBRENOMES)];
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    c.tecnico.assign(primeiro).append(" ").append(sobrenome);
    c.ranking_tecnico.clear();
}

constexpr uint64_t OPCOES = 3;

// The clubs that take a dismissed coach: at his level those at most 7 above the sacking
// club's reputation, in his country any lower division, best-reputed first; when none,
// the weakest of his country's lowest division.
std::vector<uint64_t> opcoes_depois_da_demissao(const Career& career, uint64_t de) {
    const uint32_t limite = oito_acima(career.clubes[de].reputacao);
    std::vector<uint64_t> r =
        portas_abertas(career, de, career.reputacao_tecnico, false, [&](uint8_t rep) { return rep < limite; });
    if (!r.empty()) {
        ordenar_clubes_por_reputacao(r, career.clubes);
    } else {
        const std::string& pais = career.clubes[de].pais;
        // A higher number is a lower division, so clubs in divisions 1, 2 and 3 give 3. If the
        // country's clubs all have division 0, ultima becomes 1, none matches and the list stays
        // empty.
        uint8_t ultima = 0;
        for (const Clube& c : career.clubes)
            if (c.pais == pais) ultima = std::max(ultima, c.divisao);
        if (ultima == 0) ultima = 1;
        for (const Clube& c : career.clubes)
            if (c.pais == pais && c.divisao == ultima && c.id != de) r.push_back(c.id);
        // The list holds club ids that are used here as positions in career.clubes, so the two
        // must agree. Equal reputations go by the lower id.
        std::stable_sort(r.begin(), r.end(), [&](uint64_t a, uint64_t b) {
            const Clube& x = career.clubes[a];
            const Clube& y = career.clubes[b];
            if (x.reputacao != y.reputacao) return x.reputacao < y.reputacao;
            return x.id < y.id;
        });
    }
    // Cut only after ordering, so the front of the list is what survives.
    if (r.size() > OPCOES) r.resize(OPCOES);
    return r;
}

}  // namespace

void demitir(Career& career, const std::string& motivo, uint32_t temporada, std::vector<std::string>& noticias) {
    const uint64_t de = career.clube;
    const std::string nome = elemento(career.clubes, de, "clube fora da lista").nome;
    // The loss comes before opcoes_depois_da_demissao, so the open doors are judged by the lowered
    // reputation: 55 counts as 45. At 10 or below it stops at 0 instead of wrapping round.
    career.reputacao_tecnico = career.reputacao_tecnico > 10 ? static_cast<uint8_t>(career.reputacao_tecnico - 10) : 0;
    if (!career.passagens.empty()) career.passagens.back().fim = temporada;
    novo_tecnico(career, de, SAL_DA_DEMISSAO);
    career.proposta.reset();
    career.conversas.clear();
    career.ultimos_quadros.clear();
    career.paciencia = 0.0f;
    career.clima_avisado = 3;
    std::vector<uint64_t> opcoes = opcoes_depois_da_demissao(career, de);
    std::string linha("O ");
    linha.append(nome).append(" demitiu você: ").append(motivo).append(".");
    noticias.push_back(std::move(linha));
    career.demissao = Demissao{de, nome, motivo, temporada, career.rodada, std::move(opcoes)};
}

std::optional<AvisoDeDemissao> aviso_de_demissao(const Career& career) {
    if (!career.demissao) return std::nullopt;
    const Demissao& d = *career.demissao;
    const Clube& clube = elemento(career.clubes, d.clube, "clube fora da lista");
    AvisoDeDemissao a{d.clube, d.nome, d.motivo, d.temporada, d.rodada, career.reputacao_tecnico, {}, {}};
    ResumoDaPassagem& r = a.resumo;
    r.clube = clube.nome;
    // These hold when no spell is recorded; a spell still open ends in the current season.
    r.inicio = career.temporada;
    r.fim = career.temporada;
    if (!career.passagens.empty()) {
        r.inicio = career.passagens.back().inicio;
        r.fim = career.passagens.back().fim.value_or(career.temporada);
    }
    // Both ends count, so 2024 to 2026 is 3 seasons. An end before the start counts as 1, since
    // the unsigned subtraction would wrap.
    r.temporadas = r.fim < r.inicio ? 1u : r.fim - r.inicio + 1u;
    for (const std::string& titulo : clube.titulos) {
        const auto lido = ano_do_titulo(titulo);
        if (lido && lido->ano >= r.inicio && lido->ano <= r.fim) r.titulos.push_back(titulo);
    }
    for (uint64_t i : d.opcoes) a.opcoes.push_back(cartao_do_clube(career, i));
    return a;
}

std::variant<ClubeAssumido, Recusa> aceitar_recolocacao(Career& career, uint64_t clube) {
    // The command's guard, asked here too: the day's opening comes this way without it.
    if (auto recusa = recusa_da_guarda(career, {Guarda::sem_partida_na_troca_de_clube})) return std::move(*recusa);
    if (!career.demissao) return Recusa{"você não está sem clube"};
    const std::vector<uint64_t>& opcoes = career.demissao->opcoes;
    if (std::find(opcoes.begin(), opcoes.end(), clube) == opcoes.end())
        return Recusa{"esse clube não está entre as portas abertas"};
    // opcoes refers into the dismissal, so the reset has to wait until the search is done.
    career.demissao.reset();
    // Passing false leaves the old club's coach alone, because demitir already gave it a new one.
    assumir_clube(career, clube, false);
    career.sondagem_liberada_em = career.momento() + RODADAS_SEM_SONDAGEM;
    const Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    std::string m("Você assumiu o ");
    m.append(c.nome).append(" (").append(nome_da_divisao(c.pais, c.divisao)).append(").");
    career.historico.push_back(m);
    return ClubeAssumido{m};
}

void resolver_demissao_pendente(Career& career) {
    if (!career.demissao || career.demissao->opcoes.empty()) return;
    // Copied by value, since a successful acceptance destroys the list it comes from.
    const uint64_t primeira = career.demissao->opcoes.front();
    // A refusal, such as a match in progress, leaves the dismissal pending for a later call.
    if (!std::holds_alternative<ClubeAssumido>(aceitar_recolocacao(career, primeira))) return;
    std::string linha("Sem resposta sua, você assumiu o ");
    linha.append(elemento(career.clubes, primeira, "clube fora da lista").nome).append(".");
    career.historico.push_back(std::move(linha));
}

void assumir_clube(Career& career, uint64_t i, bool saindo) {
    // Only an open spell is closed here; after a dismissal the end set by demitir stands.
    if (!career.passagens.empty() && !career.passagens.back().fim) career.passagens.back().fim = career.temporada;
    const uint64_t antigo = career.clube;
    // abrir_passagem and soltar_batedores_de_fora receive just the career, so it must name the new
    // club before they run.
    career.clube = i;
    abrir_passagem(career);
    if (saindo) novo_tecnico(career, antigo, SAL_DA_SAIDA);
    Clube& novo = elemento(career.clubes, i, "clube fora da lista");
    novo.tecnico.clear();
    novo.ranking_tecnico.clear();
    career.conversas.clear();
    soltar_batedores_de_fora(career);  // the old squad's takers are not the new club's
    career.ultimos_quadros.clear();
    career.paciencia = paciencia_inicial(career.reputacao_tecnico, novo.reputacao);
    // Derived from the new patience, so the mood on record matches the one he starts with.
    career.clima_avisado = diretoria::clima(career.paciencia);
}
