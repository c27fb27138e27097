/*
 * Turns a player's morale, recent ratings and lineups into a subject to talk about, and carries
 * the conversation from opening to answer. In the weekly rules vencer_promessas comes first,
 * because candidato_a_conversa takes its list of broken promises; espacamento_permite has to be
 * asked before abrir_conversa, which adds the conversation that the spacing is measured from. For
 * the screen, vestiario rebuilds its rows from the stored conversations, and responder writes the
 * answer, the morale and perhaps a promise that a later vencer_promessas settles. The text tables
 * are indexed by the enums' numeric values.
 */
#include "career/club/vestiario.h"

#include <algorithm>
#include <array>

#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/numeros.h"
#include "career/core/sais.h"

namespace {

constexpr uint32_t RODADAS_CALADO = 6;
constexpr uint32_t RODADAS_DA_PROMESSA = 4;
constexpr uint64_t RODADAS_ENTRE_CONVERSAS = 3;
constexpr uint64_t CONVERSAS_GUARDADAS = 40;
constexpr uint64_t PRIMEIRA_RODADA_DE_CONVERSA = 5;
constexpr uint8_t MORAL_MINIMA = 15;
constexpr uint8_t MORAL_MAXIMA = 100;
constexpr uint8_t CUSTO_DA_PROMESSA_QUEBRADA = 22;

// Rows follow the numeric order of Assunto and the column is the variant's parity, so reordering
// the enum without moving these rows would give players the wrong lines.
const char* const FALAS[5][2] = {
    {"Você me disse que eu ia ter uma chance. Já faz um mês e eu continuo aqui olhando o jogo de longe. Prefiro "
     "que tivesse sido sincero comigo.",
     "Esperei a vaga que você prometeu. Ela não veio, e ninguém me explicou nada. Da próxima vez, me diga logo que "
     "não conta comigo."},
    {"Professor, vou ser direto: assim não dá. Se aparecer proposta, eu quero ouvir.",
     "Não estou bem aqui e acho que o senhor sabe disso. Se o clube quiser me negociar, não vou criar problema."},
    {"Treino a semana inteira e no domingo nem aqueço. Só quero saber se ainda tenho chance de jogar neste time.",
     "Não vim aqui reclamar de ninguém, mas eu preciso jogar. Estou perdendo a temporada sentado."},
    {"Não estou me reconhecendo em campo. A bola não está passando por mim e eu estou entrando com medo de errar.",
     "Sei que não estou indo bem. Não é falta de vontade, é que nada está saindo."},
    {"Estou me sentindo muito bem, professor. Do jeito que o time está jogando, dá para brigar por coisa grande.",
     "Obrigado pela confiança. É a melhor fase que eu vivo desde que cheguei."},
};

// By subject, then apoiar, prometer, cobrar; null where the answer is not offered.
const char* const ROTULOS[5][3] = {
    {"Ouvir e apoiar", "Prometer uma vaga no time", "Cortar a conversa"},
    {"Dizer que conta com ele", "Prometer uma vaga no time", "Dizer que ele fica"},
    {"Ouvir e apoiar", "Prometer uma vaga no time", "Cortar a conversa"},
    {"Dar confiança", nullptr, "Exigir reação"},
    {"Elogiar", nullptr, "Pedir os pés no chão"},
};

const char* const PROMETIDO = "Você vai ter a sua chance, e vai ser logo. Me cobre se eu esquecer.";
const char* const ENTENDO = "Eu entendo, e fico feliz que você tenha vindo falar comigo.";
const char* const ANOTADO = "Anotado. Agora volte para o treino.";
// Same indexing as ROTULOS, and the nulls must sit in the same cells: vestiario offers a button by
// its label, while responder accepts an answer by the line found here. A null in only one table
// would give a button that is refused, or an accepted answer without a button.
const char* const RETORNOS[5][3] = {
    {ENTENDO, PROMETIDO, ANOTADO},
    {"Eu conto com você, e não é da boca para fora. Me dê algumas rodadas.", PROMETIDO,
     "Você tem contrato e vai cumprir. Proposta nenhuma passa por mim agora."},
    {ENTENDO, PROMETIDO, ANOTADO},
    {"Eu escalei você sabendo o que você é capaz de fazer. Isso não mudou.", nullptr,
     "Então resolva. Quem entra em campo com medo de errar já errou."},
    {"É merecido. Continue assim que o time inteiro cresce junto.", nullptr,
     "Boa fase é para ser usada, não comemorada. Domingo recomeça do zero."},
};

constexpr std::array<Resposta, 3> RESPOSTAS{Resposta::apoiar, Resposta::prometer, Resposta::cobrar};

const std::vector<Jogador>& elenco_do_tecnico(const Career& career) { return elemento(career.clubes, career.clube, "clube do técnico fora da lista").elenco; }

// The pointer leads into the squad's own vector, so it holds only until that vector grows, shrinks
// or is reordered.
Jogador* no_elenco(Career& career, uint64_t id) {
    std::vector<Jogador>& elenco = elemento(career.clubes, career.clube, "clube do técnico fora da lista").elenco;
    const auto it = std::find_if(elenco.begin(), elenco.end(), [id](const Jogador& j) { return j.id == id; });
    return it == elenco.end() ? nullptr : &*it;
}

// Adds in int32_t before clamping, so a negative effect can't wrap: 20 with -8 gives 12 and is
// raised to 15, 95 with +14 gives 109 and is cut to 100.
uint8_t moral_com(uint8_t moral, int32_t efeito) {
    return static_cast<uint8_t>(std::clamp<int32_t>(moral + efeito, MORAL_MINIMA, MORAL_MAXIMA));
}

const char* texto_da_presenca(uint8_t presenca) {
    switch (presenca) {
        case 0: return "titular";
        case 2: return "quase não joga";
        default: return "rodízio";
    }
}

const char* texto_da_forma(uint8_t forma) {
    switch (forma) {
        case 0: return " · em alta";
        case 1: return " · regular";
        case 2: return " · em baixa";
        default: return "";
    }
}

std::string contexto_de(const Career& career, const Jogador& j, uint32_t momento) {
    const SituacaoDoJogador s = situacao_do_jogador(career, j);
    std::string t = std::to_string(j.jogos);
    t.append(" jogos em ").append(std::to_string(career.rodada)).append(" rodadas — ");
    t.append(texto_da_presenca(s.presenca)).append(texto_da_forma(s.forma));
    t.append(" · moral ").append(std::to_string(j.moral));
    // The test also guards the unsigned subtraction, which would wrap for a promise past its
    // moment.
    if (j.promessa && j.promessa->ate > momento)
        t.append(" · vaga prometida (faltam ").append(std::to_string(j.promessa->ate - momento)).append(" rodadas)");
    return t;
}

}  // namespace

// Reads form, presence and relative ability separately. A short history leaves the struct's
// defaults, 255 for form and 1 for presence, so a newcomer isn't taken for a bench player.
SituacaoDoJogador situacao_do_jogador(const Career& career, const Jogador& jogador) {
    SituacaoDoJogador s;
    s.rodada = career.rodada;
    s.moral = jogador.moral;

    const std::vector<float>& notas = jogador.ultimas_notas;
    if (notas.size() >= 3) {
        float soma = 0.0f;
        for (float n : notas) soma += n;
        const float media = soma / static_cast<float>(notas.size());
        s.forma = media >= 6.9f ? 0 : media <= 5.7f ? 2 : 1;
    }

    const std::vector<bool>& presencas = jogador.ultimas_presencas;
    if (!presencas.empty()) {
        const auto titular = std::count(presencas.begin(), presencas.end(), true);
        const float p = static_cast<float>(titular) / static_cast<float>(presencas.size());
        // Share of the stored rounds marked true: 7 of 10 gives 0.7 and reads as titular, 5 of 10
        // is rotation, 2 of 10 gives 0.2 and reads as hardly playing.
        s.presenca = p >= 0.65f ? 0 : p < 0.3f ? 2 : 1;
    }

    const std::vector<Jogador>& elenco = elenco_do_tecnico(career);
    float soma = 0.0f;
    for (const Jogador& j : elenco) soma += static_cast<float>(j.habilidade_na_posicao(j.posicao));
    // The lower bound of 1 on the divisor keeps an empty squad from dividing by zero.
    const float media = soma / static_cast<float>(std::max<size_t>(elenco.size(), 1));
    s.acima_da_media = static_cast<float>(jogador.habilidade_na_posicao(jogador.posicao)) >= media;
    return s;
}

// The first rule that holds wins, so low morale hides the rest: at 30 a benched player asks to
// leave, not to play. Form 255 meets neither of the form rules.
std::optional<Assunto> assunto_da_situacao(const SituacaoDoJogador& s) {
    if (s.rodada < PRIMEIRA_RODADA_DE_CONVERSA) return std::nullopt;
    if (s.moral < 33) return Assunto::quer_sair;
    // From morale 58 up, a benched player speaks only if he is at or above the squad's mean and
    // the season has reached round 15: at 60 he is silent in round 14 and asks to play in round
    // 15.
    if (s.presenca == 2 && (s.moral < 58 || (s.acima_da_media && s.rodada >= 15))) return Assunto::quer_jogar;
    if (s.forma == 2 && s.moral < 72 && s.presenca != 2) return Assunto::desanimado;
    if (s.forma == 0 && s.moral >= 72) return Assunto::embalado;
    return std::nullopt;
}

const char* nome_do_assunto(Assunto a) {
    static const char* const nomes[] = {"PromessaQuebrada", "QuerSair", "QuerJogar", "Desanimado", "Embalado"};
    return nomes[static_cast<size_t>(a)];
}

const char* nome_da_resposta(Resposta r) {
    static const char* const nomes[] = {"apoiar", "prometer", "cobrar"};
    return nomes[static_cast<size_t>(r)];
}

int32_t efeito_da_resposta(Resposta r) {
    static const int32_t efeitos[] = {6, 14, -8};
    return efeitos[static_cast<size_t>(r)];
}

const char* fala_do_jogador(Assunto a, uint64_t variante) { return FALAS[static_cast<size_t>(a)][variante % 2]; }

const char* rotulo_da_resposta(Assunto a, Resposta r) {
    return ROTULOS[static_cast<size_t>(a)][static_cast<size_t>(r)];
}

const char* fala_do_tecnico(Assunto a, Resposta r) {
    return RETORNOS[static_cast<size_t>(a)][static_cast<size_t>(r)];
}

// Walks the stored list backwards, as abrir_conversa appends at the end. Name and position come
// from the conversation's own copy, so the row still reads well after the player has left; context
// and morale come from the squad as it is now.
std::vector<ConversaView> vestiario(const Career& career) {
    const uint32_t momento = career.momento();
    const std::vector<Jogador>& elenco = elenco_do_tecnico(career);
    std::vector<ConversaView> lista;
    lista.reserve(career.conversas.size());
    for (auto it = career.conversas.rbegin(); it != career.conversas.rend(); ++it) {
        const Conversa& c = *it;
        ConversaView v;
        v.id = c.id;
        v.jogador = c.jogador;
        v.nome = c.nome;
        v.posicao = c.posicao;
        v.temporada = c.temporada;
        v.rodada = c.rodada;
        v.assunto = nome_do_assunto(c.assunto);
        v.fala = fala_do_jogador(c.assunto, c.variante);
        const auto j = std::find_if(elenco.begin(), elenco.end(), [&](const Jogador& x) { return x.id == c.jogador; });
        if (j != elenco.end()) {
            v.contexto = contexto_de(career, *j, momento);
            v.moral = j->moral;
        } else {
            v.contexto = "já não está no elenco";
        }
        // A row carries either the line already given or the buttons, never both. An unanswered
        // one whose player has left gets neither, matching the refusal in responder.
        if (c.resposta) {
            v.retorno = fala_do_tecnico(c.assunto, *c.resposta);
        } else if (j != elenco.end()) {
            for (Resposta r : RESPOSTAS)
                if (const char* rotulo = rotulo_da_resposta(c.assunto, r))
                    v.opcoes.push_back(OpcaoDeResposta{nome_da_resposta(r), rotulo, efeito_da_resposta(r)});
        }
        lista.push_back(std::move(v));
    }
    return lista;
}

// The checks all stand ahead of the first write, and that order keeps a refusal free of side
// effects. A second answer to the same conversation is turned away, so its morale effect can't be
// applied twice.
std::variant<RespostaDada, Recusa> responder(Career& career, uint64_t id, Resposta resposta) {
    const auto c = std::find_if(career.conversas.begin(), career.conversas.end(),
                                [id](const Conversa& x) { return x.id == id; });
    if (c == career.conversas.end()) return Recusa{"conversa inexistente"};
    if (c->resposta) return Recusa{"essa conversa já foi respondida"};
    const char* fala = fala_do_tecnico(c->assunto, resposta);
    if (!fala) return Recusa{"essa resposta não cabe nessa conversa"};
    Jogador* j = no_elenco(career, c->jogador);
    if (!j) return Recusa{"ele já não está no seu elenco"};

    c->resposta = resposta;
    j->moral = moral_com(j->moral, efeito_da_resposta(resposta));
    // Stores the games played so far as the mark to beat. Given at moment 20, the promise falls
    // due at 24; an earlier one still open is replaced along with its deadline.
    if (resposta == Resposta::prometer) j->promessa = Promessa{career.momento() + RODADAS_DA_PROMESSA, j->jogos};
    return RespostaDada{fala};
}

std::vector<uint64_t> vencer_promessas(Career& career, uint32_t momento) {
    std::vector<uint64_t> quebradas;
    for (Jogador& j : elemento(career.clubes, career.clube, "clube do técnico fora da lista").elenco) {
        if (!j.promessa || j.promessa->ate > momento) continue;
        // One game more than the mark is enough: with jogos_no_pedido at 12, 13 games keep the
        // promise and 12 break it.
        const bool cumprida = j.jogos > j.promessa->jogos_no_pedido;
        j.promessa.reset();
        if (cumprida) continue;
        // Compares before subtracting, because the result must fit an unsigned byte: morale 50
        // drops to 28, while 30 would fall under the floor and becomes 15.
        j.moral = j.moral < MORAL_MINIMA + CUSTO_DA_PROMESSA_QUEBRADA
                      ? MORAL_MINIMA
                      : static_cast<uint8_t>(j.moral - CUSTO_DA_PROMESSA_QUEBRADA);
        quebradas.push_back(j.id);
    }
    return quebradas;
}

std::optional<Candidato> candidato_a_conversa(const Career& career, const std::vector<uint64_t>& quebradas,
                                              uint32_t momento) {
    const std::vector<Jogador>& elenco = elenco_do_tecnico(career);
    std::optional<Candidato> melhor;
    // The numeric value of Assunto is the priority, so the enum's order is part of the rule.
    // Ending on the id keeps the choice from depending on squad order.
    const auto antes = [&](const Candidato& a, const Candidato& b) {
        const Jogador& ja = elenco[a.indice];
        const Jogador& jb = elenco[b.indice];
        if (a.assunto != b.assunto) return a.assunto < b.assunto;
        if (ja.moral != jb.moral) return ja.moral < jb.moral;
        return ja.id < jb.id;
    };
    for (uint64_t i = 0; i < elenco.size(); ++i) {
        const Jogador& j = elenco[i];
        std::optional<Assunto> assunto;
        // A broken promise skips the silence and injury checks below, so it is raised even soon
        // after the player's last talk.
        if (std::find(quebradas.begin(), quebradas.end(), j.id) != quebradas.end()) {
            assunto = Assunto::promessa_quebrada;
        } else if (momento >= j.calado_ate && momento >= j.lesionado_ate) {
            assunto = assunto_da_situacao(situacao_do_jogador(career, j));
        }
        if (!assunto) continue;
        const Candidato c{i, *assunto};
        if (!melhor || antes(c, *melhor)) melhor = c;
    }
    return melhor;
}

bool espacamento_permite(const Career& career, Assunto assunto) {
    if (assunto == Assunto::promessa_quebrada || career.conversas.empty()) return true;
    const Conversa& ultima = career.conversas.back();
    if (ultima.temporada != career.temporada) return true;
    // Keeps the unsigned difference from wrapping when the last talk's round is ahead. After a
    // talk in round 7, round 9 gives 2 and is refused, round 10 gives 3 and passes.
    const uint64_t distancia = career.rodada > ultima.rodada ? career.rodada - ultima.rodada : 0;
    return distancia >= RODADAS_ENTRE_CONVERSAS;
}

std::string abrir_conversa(Career& career, Jogador& jogador, Assunto assunto, uint32_t momento) {
    // Seeded from the career's seed and the moment, so the same weekend of the same career yields
    // the same line. Of the number drawn, fala_do_jogador uses only the parity.
    Gerador g = Gerador::novo(semente_de(career.seed, momento, SAL_DA_VARIANTE));
    const uint64_t variante = trunca<uint64_t>(8.0f * g.uniforme());
    jogador.calado_ate = momento + RODADAS_CALADO;
    // Raised before use and not lowered when old conversations are dropped, so trimming the list
    // doesn't free an id for reuse.
    career.proxima_conversa += 1;
    career.conversas.push_back(Conversa{career.proxima_conversa, jogador.id, jogador.nome,
                                        codigo_da_posicao(jogador.posicao), career.temporada, career.rodada, assunto,
                                        variante, std::nullopt});
    // Drops from the front, where the oldest are. A dropped conversation may still be unanswered,
    // and responder then no longer finds it.
    if (career.conversas.size() > CONVERSAS_GUARDADAS)
        career.conversas.erase(career.conversas.begin(),
                               career.conversas.end() - static_cast<long>(CONVERSAS_GUARDADAS));
    switch (assunto) {
        case Assunto::promessa_quebrada: return jogador.nome + " cobrou a vaga que você prometeu. Ele está no vestiário.";
        case Assunto::embalado: return jogador.nome + " deixou um recado no vestiário.";
        default: return jogador.nome + " quer falar com você no vestiário.";
    }
}
