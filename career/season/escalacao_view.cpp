/*
 * Builds the line-up screen's view of the coach's club and carries out its commands. The view, the
 * formation change and the swap start from titulares_de, the eleven of the moment, rather than
 * from the stored one. New elevens go through validar_escalacao, whose answer is the command's
 * answer, while moves of a slot go to the career's tactic. Inside, players are squad indices; the
 * swap command receives ids and looks them up first.
 */
#include "career/season/escalacao_view.h"

#include <algorithm>
#include <cmath>

#include "career/club/disponibilidade.h"
#include "career/club/escalacao.h"
#include "career/club/escalacao_regras.h"
#include "career/market/avaliacao.h"
#include "engine/formacao.h"

namespace {

// The cast goes by number, so the two enums must list the positions in the same order; reordering
// one would mislabel roles without an error.
Posicao posicao_do_papel(sim::Papel p) { return static_cast<Posicao>(static_cast<uint8_t>(p)); }

Clube& clube_do_tecnico(Career& career) { return career.clubes[career.clube]; }
const Clube& clube_do_tecnico(const Career& career) { return career.clubes[career.clube]; }

}  // namespace

float nota_da_temporada(const Jogador& j) {
    // Without the zero case a player yet to play would get 0/0, which is NaN. A sum of 21 over 3
    // games gives 7.
    return j.jogos == 0 ? 0.0f : j.nota_soma / static_cast<float>(j.jogos);
}

std::vector<JogadorDoElenco> linhas_do_elenco(const Career& career, uint64_t clube) {
    const Clube& c = career.clubes[clube];
    const uint32_t momento = career.momento();
    // The coach's club shows its saved eleven as stored; any other the eleven it fields.
    const std::vector<uint64_t> onze = clube == career.clube ? c.titulares : titulares_de(c, momento);
    // The squad is assessed once, before the loop, and each row's valuation reuses it.
    const ElencoAvaliado avaliado = avaliar_elenco(c);
    std::vector<JogadorDoElenco> linhas;
    linhas.reserve(c.elenco.size());
    for (uint64_t i = 0; i < c.elenco.size(); ++i) {
        const Jogador& j = c.elenco[i];
        const Disponibilidade d = disponibilidade(j, momento);
        JogadorDoElenco l;
        l.id = j.id;
        l.indice = i;
        l.nome = j.nome;
        l.idade = j.idade;
        l.posicao = codigo_da_posicao(j.posicao);
        l.habilidade = j.habilidade_na_posicao(j.posicao);
        l.moral = j.moral;
        l.condicao = j.condicao;
        l.titular = std::find(onze.begin(), onze.end(), i) != onze.end();
        l.disponivel = d.disponivel;
        l.motivo = d.motivo;
        l.jogos = j.jogos;
        l.gols = j.gols;
        l.assistencias = j.assistencias;
        l.nota = nota_da_temporada(j);
        l.valor = avaliar(c, avaliado, i, c, career.temporada).valor;
        l.salario = j.salario;
        l.contrato_ate = j.contrato_ate;
        l.pedido = j.pedido;
        // A loan whose owner index lies outside the club list leaves emprestado_de empty instead
        // of reading past the end.
        if (j.emprestimo && j.emprestimo->dono < career.clubes.size())
            l.emprestado_de = career.clubes[j.emprestimo->dono].nome;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

EscalacaoView escalacao(const Career& career) {
    const Clube& c = clube_do_tecnico(career);
    const uint32_t momento = career.momento();
    const std::vector<uint64_t> onze = titulares_de(c, momento);
    const sim::Formation& f = sim::formation(c.formacao);
    // Roles and anchors are both taken for c.formacao, so index s means the same slot in f.papeis,
    // ancoras and onze.
    const auto ancoras = ancoras_da_tatica(career.tatica, c.formacao);

    EscalacaoView v;
    v.formacao = c.formacao;
    for (const sim::Formation& x : sim::FORMATIONS) v.formacoes.emplace_back(x.nome);
    // An eleven with fewer players gives fewer slots, and the cap of 11 bounds the reads of roles
    // and anchors.
    for (size_t s = 0; s < onze.size() && s < 11; ++s) {
        const Jogador& j = c.elenco[onze[s]];
        const Posicao papel = posicao_do_papel(f.papeis[s]);
        const Disponibilidade d = disponibilidade(j, momento);
        VagaDaEscalacao vaga;
        vaga.vaga = static_cast<uint8_t>(s);
        vaga.x = ancoras[s].x;
        vaga.y = ancoras[s].y;
        vaga.papel = codigo_da_posicao(papel);
        vaga.id = j.id;
        vaga.nome = j.nome;
        // Ability here is for the slot's role, whereas linhas_do_elenco gives it for the player's
        // own position, so one man can show two different numbers.
        vaga.habilidade = j.habilidade_na_posicao(papel);
        vaga.posicao = codigo_da_posicao(j.posicao);
        vaga.fora_de_posicao = papel != j.posicao;
        vaga.condicao = j.condicao;
        vaga.moral = j.moral;
        vaga.disponivel = d.disponivel;
        vaga.motivo = d.motivo;
        v.vagas.push_back(std::move(vaga));
    }
    // Filtered by this eleven and not by l.titular, which for the coach's club follows the stored
    // c.titulares and can differ from the eleven of the moment.
    for (JogadorDoElenco& l : linhas_do_elenco(career, career.clube))
        if (std::find(onze.begin(), onze.end(), l.indice) == onze.end()) v.reservas.push_back(std::move(l));
    for (const uint64_t i : reservas_de(c, momento)) v.banco.push_back(c.elenco[i].id);
    v.adversario = proximo_compromisso(career).proximo;
    v.desenho_padrao = !career.tatica.desenho_em_vigor(c.formacao);
    v.grade = modelo::montar_grade_tatica();
    return v;
}

std::optional<Recusa> definir_formacao(Career& career, const std::string& nome) {
    // Comparing names catches an unknown formation: whatever sim::formation returns for it does
    // not bear the name asked for.
    if (sim::formation(nome).nome != nome) return Recusa{"formação desconhecida: " + nome};
    if (auto recusa = recusa_da_guarda(career, {Guarda::sem_partida_na_formacao})) return recusa;
    Clube& c = clube_do_tecnico(career);
    // Read before c.formacao changes, so the players being reseated are those fielded under the
    // old formation.
    const std::vector<uint64_t> onze = titulares_de(c, career.momento());
    c.formacao = nome;
    career.tatica.esquecer_desenho();
    // A squad too small to seat eleven keeps the new formation and the old eleven.
    return validar_escalacao(c, reassentar(c.elenco, onze, nome));
}

std::optional<Recusa> trocar_escalacao(Career& career, uint64_t a, uint64_t b) {
    Clube& c = clube_do_tecnico(career);
    const auto indice = [&](uint64_t id) -> std::optional<uint64_t> {
        for (uint64_t i = 0; i < c.elenco.size(); ++i)
            if (c.elenco[i].id == id) return i;
        return std::nullopt;
    };
    const auto i = indice(a);
    if (!i) return Recusa{"jogador " + std::to_string(a) + " não está no elenco"};
    const auto j = indice(b);
    if (!j) return Recusa{"jogador " + std::to_string(b) + " não está no elenco"};
    // Naming the same player twice succeeds and changes nothing.
    if (*i == *j) return std::nullopt;
    const auto novo = trocar_no_onze(titulares_de(c, career.momento()), *i, *j);
    if (!novo) return Recusa{"os dois estão fora do time"};
    return validar_escalacao(c, *novo);
}

// Takes squad indices, the same form trocar_escalacao hands to validar_escalacao.
std::optional<Recusa> escalar(Career& career, const std::vector<uint64_t>& titulares) {
    return validar_escalacao(clube_do_tecnico(career), titulares);
}

std::optional<Recusa> mover_vaga(Career& career, uint64_t vaga, float x, float y) {
    if (auto recusa = recusa_da_guarda(career, {Guarda::clube_dirigido})) return recusa;
    // The slot is unsigned, so the upper bound alone covers the range.
    if (vaga > 10) return Recusa{"vaga " + std::to_string(vaga) + " não existe: são de 0 a 10"};
    if (auto recusa = recusa_da_guarda(career, {Guarda::sem_partida_no_desenho})) return recusa;
    // A NaN or infinity stored in the tactic would make salvar_carreira refuse the whole career.
    if (!std::isfinite(x) || !std::isfinite(y)) return Recusa{"posição inválida"};
    career.tatica.posicionar(clube_do_tecnico(career).formacao, vaga, x, y);
    return std::nullopt;
}

std::optional<Recusa> desenho_padrao(Career& career) {
    if (auto recusa = recusa_da_guarda(career, {Guarda::clube_dirigido})) return recusa;
    if (auto recusa = recusa_da_guarda(career, {Guarda::sem_partida_no_desenho})) return recusa;
    career.tatica.esquecer_desenho();
    return std::nullopt;
}
