/*
 * Runs the match the user watches. Starting it opens the day, simulates the other fixtures at once
 * and stores the user's own match, not yet played, in the career. Commands then advance that
 * match, make substitutions or drain its frames, and the page's snapshot is rebuilt from the
 * engine's state and the career's clubs. Ending it takes the match out of the career, plays what
 * is left and returns the whole day. Throughout, resultados runs parallel to jogos and is empty
 * only at indice, the user's fixture.
 */
#include "career/dia/ao_vivo.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "career/core/invariante.h"
#include "career/core/numeros.h"
#include "career/dia/quadros.h"

namespace {

// Caps instead of wrapping: 300 narrowed to uint8_t gives 255, where a plain cast would give 44.
template <class Inteiro>
Inteiro estreito(uint32_t v) {
    return static_cast<Inteiro>(std::min<uint32_t>(v, std::numeric_limits<Inteiro>::max()));
}

// Reads the same counter from both teams, home first, as the view's two-element arrays expect.
template <class Inteiro>
std::array<Inteiro, 2> par(const std::array<sim::TeamStats, 2>& s, uint32_t sim::TeamStats::*campo) {
    return {estreito<Inteiro>(s[0].*campo), estreito<Inteiro>(s[1].*campo)};
}

// The user's side of the fixture: its club, eleven, bench and tactics.
struct SeuLado {
    uint64_t clube;
    const std::vector<uint64_t>& titulares;
    const std::vector<uint64_t>& banco;
    const sim::Tactics& tatica;
};

// The result holds references into av.jogos, so it must not outlive that vector or be used after
// its fixtures are moved away.
SeuLado seu_lado(const PartidaAoVivo& av) {
    const PartidaPreparada& j = av.jogos[av.indice];
    if (av.voce_manda) return {j.clube_mandante, j.titulares_mandante, j.banco_mandante, j.tatica_mandante};
    return {j.clube_visitante, j.titulares_visitante, j.banco_visitante, j.tatica_visitante};
}

// The watched match, which the live-match commands' guard has found open.
PartidaAoVivo& partida_aberta(Career& career) {
    exigir(career.partida_ao_vivo != nullptr, "partida ao vivo pedida sem partida aberta");
    return *career.partida_ao_vivo;
}

}  // namespace

// An unknown club or squad index gives an entry with only folego filled in. The snapshot relies on
// this to show a slot that has no player.
JogadorEmCampo jogador_em_campo(const std::vector<Clube>& clubes, uint64_t clube, uint64_t indice, uint8_t folego) {
    JogadorEmCampo e;
    e.folego = folego;
    if (clube >= clubes.size() || indice >= clubes[clube].elenco.size()) return e;
    const Jogador& j = clubes[clube].elenco[indice];
    e.id = j.id;
    e.nome = j.nome;
    e.posicao = codigo_da_posicao(j.posicao);
    e.habilidade = j.habilidade_na_posicao(j.posicao);
    return e;
}

std::vector<OutroJogo> outros_jogos_do_pais(const Career& career, const PartidaAoVivo& av) {
    const std::string& pais = career.clubes[seu_lado(av).clube].pais;
    std::vector<OutroJogo> outros;
    // The user's own match has no entry in resultados and so is skipped. The country is judged by
    // the home club alone.
    for (uint64_t i = 0; i < av.resultados.size() && i < av.jogos.size(); ++i) {
        if (!av.resultados[i]) continue;
        const Clube& casa = career.clubes[av.jogos[i].clube_mandante];
        if (casa.pais != pais) continue;
        const Clube& fora = career.clubes[av.jogos[i].clube_visitante];
        OutroJogo o{casa.divisao, casa.nome, fora.nome, casa.sigla, fora.sigla, {}};
        for (const sim::Goal& g : av.resultados[i]->goals) o.gols.emplace_back(g.minute, g.team == 0);
        outros.push_back(std::move(o));
    }
    return outros;
}

std::variant<PartidaView, Recusa> assistir(Career& career) {
    auto dia = abrir_o_dia(career);
    if (auto* recusa = std::get_if<Recusa>(&dia)) return std::move(*recusa);
    std::vector<PartidaPreparada> jogos = std::get<std::vector<PartidaPreparada>>(std::move(dia));
    const std::optional<uint64_t> seu = posicao_do_seu_jogo(jogos, career.clube);
    // This refusal comes before partida_ao_vivo is assigned, so a day without a match for the
    // user's club starts no live match.
    if (!seu) return Recusa{"o seu clube não joga nesta rodada"};
    const sim::Params params{};
    auto resultados = simular_dia_sem_o_seu_jogo(jogos, *seu, params);
    // The side and the engine's input are both read from jogos here, before the vector is moved
    // into the live match below.
    const bool voce_manda = jogos[*seu].clube_mandante == career.clube;
    sim::Match partida(entrada_do_motor(jogos[*seu]), params, true);
    career.partida_ao_vivo = std::make_shared<PartidaAoVivo>(
        PartidaAoVivo{std::move(partida), std::move(jogos), std::move(resultados), *seu, voce_manda});
    return estado_da_partida(career);
}

PartidaView estado_da_partida(const Career& career) {
    const PartidaAoVivo* av = career.partida_ao_vivo.get();
    if (!av) return {};
    const sim::Match& m = av->partida;
    const PartidaPreparada& jogo = av->jogos[av->indice];
    const Clube& casa = career.clubes[jogo.clube_mandante];
    const Clube& fora = career.clubes[jogo.clube_visitante];
    const int s = av->lado();
    const size_t ls = static_cast<size_t>(s);
    const SeuLado lado = seu_lado(*av);

    PartidaView v;
    v.em_andamento = true;
    v.minuto = m.minute();
    v.terminou = m.clock >= 5400.0f;
    v.mandante = casa.nome;
    v.visitante = fora.nome;
    v.sigla_m = casa.sigla;
    v.sigla_v = fora.sigla;
    v.voce_manda = av->voce_manda;
    v.placar = par<uint8_t>(m.stats, &sim::TeamStats::goals);
    // The test for 5 comes before the subtraction because a negative difference would wrap in
    // uint8_t: 5 - 6 would show as 255.
    v.subs_restantes = static_cast<uint8_t>(m.subs_made[ls] >= 5 ? 0 : 5 - m.subs_made[ls]);

    // A later substitution in the same slot overrides an earlier one.
    std::array<std::optional<uint8_t>, 11> do_banco{};
    for (const sim::Substitution& t : m.subs) {
        if (t.team == s && t.slot < 11) do_banco[t.slot] = t.bench;
    }
    const std::array<uint8_t, 22> folego = m.energy_snapshot();
    for (size_t vaga = 0; vaga < 11; ++vaga) {
        // A replaced slot takes its player from the bench list at the substitute's index; an
        // untouched slot takes the starter with the slot's own number.
        const std::optional<uint8_t> b = do_banco[vaga];
        const std::vector<uint64_t>& fonte = b ? lado.banco : lado.titulares;
        const size_t k = b ? *b : vaga;
        // When the list is too short the index becomes the largest uint64_t, which no squad can
        // hold, so the lookup returns a blank player.
        const uint64_t indice = k < fonte.size() ? fonte[k] : std::numeric_limits<uint64_t>::max();
        // The snapshot holds eleven energies for the home side, then eleven for the away side:
        // away slot 3 is at 1 * 11 + 3 = 14.
        JogadorEmCampo e = jogador_em_campo(career.clubes, lado.clube, indice, folego[ls * 11 + vaga]);
        e.vaga = static_cast<uint8_t>(vaga);
        e.x = lado.tatica.anchors[vaga].x;
        e.y = lado.tatica.anchors[vaga].y;
        // The mask keeps the two low bits, so the value cast to Posicao stays within 0 to 3.
        e.papel = codigo_da_posicao(static_cast<Posicao>(lado.tatica.roles[vaga] & 3));
        e.fora_de_posicao = e.posicao != e.papel;
        e.entrou_do_banco = b.has_value();
        // An energy of 0 is what marks a slot as no longer on the pitch; the slot is still listed.
        e.em_campo = e.folego != 0;
        v.em_campo.push_back(std::move(e));
    }
    for (size_t i = 0; i < lado.banco.size(); ++i) {
        const JogadorEmCampo e = jogador_em_campo(career.clubes, lado.clube, lado.banco[i], 0);
        // The size check lets the bench list be longer than the engine's bench_used; reserves
        // beyond it count as unused.
        const bool usado = i < m.bench_used[ls].size() && m.bench_used[ls][i];
        v.banco.push_back({static_cast<uint8_t>(i), e.id, e.nome, e.posicao, e.habilidade, usado});
    }
    v.outros = outros_jogos_do_pais(career, *av);

    // The floor of 1 avoids dividing by zero before either side has had the ball, when both shares
    // come out as 0.
    const float total = std::max(m.stats[0].possession + m.stats[1].possession, 1.0f);
    // Each share is rounded by itself, so the two may not add up to 100: possessions of 30 and 50
    // give 37.5 and 62.5, shown as 38 and 63.
    for (size_t t = 0; t < 2; ++t) v.posse[t] = arredonda<uint32_t>(m.stats[t].possession / total * 100.0f);
    v.chutes = par<uint16_t>(m.stats, &sim::TeamStats::shots);
    v.no_gol = par<uint16_t>(m.stats, &sim::TeamStats::on_target);
    v.desarmes = par<uint16_t>(m.stats, &sim::TeamStats::tackles);
    for (size_t t = 0; t < 2; ++t) {
        const sim::TeamStats& st = m.stats[t];
        // The counters are unsigned, so the comparison keeps the difference from wrapping if
        // completed passes ever exceed passes.
        v.erros_passe[t] = estreito<uint16_t>(st.passes > st.passes_completed ? st.passes - st.passes_completed : 0);
    }
    return v;
}

PartidaView partida_rodar_ate(Career& career, uint16_t minuto) {
    partida_aberta(career).partida.run_until(minuto);
    return estado_da_partida(career);
}

std::variant<PartidaView, Recusa> partida_substituir(Career& career, uint8_t vaga, uint8_t banco) {
    PartidaAoVivo& av = partida_aberta(career);
    // A value returned by the engine is its refusal text; an empty optional means the substitution
    // was accepted, and a fresh snapshot follows.
    if (auto recusa = av.partida.substitute(av.lado(), vaga, banco)) return Recusa{std::move(*recusa)};
    return estado_da_partida(career);
}

std::vector<int16_t> partida_quadros(Career& career) {
    if (!career.partida_ao_vivo) return {};
    return drenar_quadros(career.partida_ao_vivo->partida);
}

DiaJogado encerrar_partida(Career& career) {
    // Called only for its check that a match is open; the returned reference is not needed.
    partida_aberta(career);
    // Taken out first: from here on no match is being watched.
    const std::shared_ptr<PartidaAoVivo> av = std::move(career.partida_ao_vivo);
    career.partida_ao_vivo.reset();
    // Finishing consumes the match, while av keeps the fixtures and the other results alive for
    // the loop below.
    sim::MatchResult seu = std::move(av->partida).finish();
    DiaJogado dia;
    dia.resultados.reserve(av->jogos.size());
    for (uint64_t i = 0; i < av->jogos.size(); ++i) {
        // The user's result fills the one empty place, so each result keeps its fixture's index.
        // The other branch dereferences its optional and needs every other fixture to have been
        // simulated.
        if (i == av->indice) dia.resultados.push_back(std::move(seu));
        else dia.resultados.push_back(std::move(*av->resultados[i]));
    }
    // The fixtures are moved out only after the loop, which still reads their count.
    dia.jogos = std::move(av->jogos);
    return dia;
}
