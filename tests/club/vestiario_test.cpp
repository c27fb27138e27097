/*
 * Drives the conversations between a player and the coach through two calls: vestiario turns the
 * career into rows for the screen, and responder records an answer or refuses it. The tests build
 * a career, answer or alter it, and read both the rows and the career itself, which holds the
 * conversation, the player's moral and his promessa. Most expectations are exact texts, so a
 * changed word in a label, a reply or a context line fails here. The last test leaves the screen
 * and checks how a player's situation is read and which subject it gives.
 */
#include "career/club/vestiario.h"

#include <gtest/gtest.h>

#include <functional>

#include "career/club/vestiario_json.h"
#include "tests/club/vestiario_de_teste.h"

namespace {

// One unanswered conversation of player 7 on the subject, opened in round 8.
Career com_conversa(Assunto assunto, uint8_t moral = 50, uint64_t variante = 0) {
    // The career stands at round 10 while the conversation dates from round 8, so a result counted
    // from the opening round shows up as a difference. proxima_conversa is set to 1, the highest
    // id already in the list.
    Career c = vestiario_de_teste(10, {jogador_do_vestiario(7, moral)});
    c.conversas.push_back(Conversa{1, 7, "Jogador 7", "MEI", 2026, 8, assunto, variante, std::nullopt});
    c.proxima_conversa = 1;
    return c;
}

// Flattens both outcomes into one string so that a single comparison covers them. The "recusa: "
// prefix keeps a refusal from ever passing as a reply with the same words.
std::string mensagem(const std::variant<RespostaDada, Recusa>& r) {
    if (const auto* ok = std::get_if<RespostaDada>(&r)) return ok->mensagem;
    return "recusa: " + std::get<Recusa>(r).texto;
}

}  // namespace

// Every subject's labels on offer and the coach's line for every answer, byte for byte.
TEST(Vestiario, TextosDasRespostas) {
    const char* prometido = "Você vai ter a sua chance, e vai ser logo. Me cobre se eu esquecer.";
    // One row per subject. Both arrays are read with the same index as respostas, nomes and
    // efeitos below, so the order apoiar, prometer, cobrar must hold in all of them. An answer
    // that is not offered needs null in rotulos and in retornos, because the two are tested
    // separately.
    struct Caso {
        Assunto assunto;
        const char* nome;
        const char* rotulos[3];  // apoiar, prometer (null when not offered), cobrar
        const char* retornos[3];
    };
    const Caso casos[] = {
        {Assunto::promessa_quebrada, "PromessaQuebrada",
         {"Ouvir e apoiar", "Prometer uma vaga no time", "Cortar a conversa"},
         {"Eu entendo, e fico feliz que você tenha vindo falar comigo.", prometido,
          "Anotado. Agora volte para o treino."}},
        {Assunto::quer_sair, "QuerSair",
         {"Dizer que conta com ele", "Prometer uma vaga no time", "Dizer que ele fica"},
         {"Eu conto com você, e não é da boca para fora. Me dê algumas rodadas.", prometido,
          "Você tem contrato e vai cumprir. Proposta nenhuma passa por mim agora."}},
        {Assunto::quer_jogar, "QuerJogar",
         {"Ouvir e apoiar", "Prometer uma vaga no time", "Cortar a conversa"},
         {"Eu entendo, e fico feliz que você tenha vindo falar comigo.", prometido,
          "Anotado. Agora volte para o treino."}},
        {Assunto::desanimado, "Desanimado",
         {"Dar confiança", nullptr, "Exigir reação"},
         {"Eu escalei você sabendo o que você é capaz de fazer. Isso não mudou.", nullptr,
          "Então resolva. Quem entra em campo com medo de errar já errou."}},
        {Assunto::embalado, "Embalado",
         {"Elogiar", nullptr, "Pedir os pés no chão"},
         {"É merecido. Continue assim que o time inteiro cresce junto.", nullptr,
          "Boa fase é para ser usada, não comemorada. Domingo recomeça do zero."}},
    };
    const Resposta respostas[] = {Resposta::apoiar, Resposta::prometer, Resposta::cobrar};
    const char* nomes[] = {"apoiar", "prometer", "cobrar"};
    // The moral change announced beside each option. It depends on the answer alone and is the
    // same for all five subjects.
    const int32_t efeitos[] = {6, 14, -8};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const std::vector<ConversaView> tela = vestiario(com_conversa(k.assunto));
        ASSERT_EQ(tela.size(), 1u);
        EXPECT_EQ(tela[0].assunto, k.nome);
        // An unanswered conversation has no reply yet. After an answer the same field holds the
        // coach's line.
        EXPECT_EQ(tela[0].retorno, std::nullopt);
        // Null labels are skipped rather than left as gaps: for Desanimado the expected list has
        // two entries, apoiar with 6 and cobrar with -8.
        std::vector<OpcaoDeResposta> esperadas;
        for (int r = 0; r < 3; ++r)
            if (k.rotulos[r]) esperadas.push_back(OpcaoDeResposta{nomes[r], k.rotulos[r], efeitos[r]});
        EXPECT_EQ(tela[0].opcoes, esperadas);

        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(nomes[r]);
            // A new career for each answer, since a conversation takes one answer and the next
            // would be refused as already answered.
            Career c = com_conversa(k.assunto);
            const std::string dito = mensagem(responder(c, 1, respostas[r]));
            // An answer that was not on offer must be refused by responder too, not just hidden by
            // the screen. The career is compared with a freshly built one, which proves that the
            // refusal left no trace.
            if (!k.retornos[r]) {
                EXPECT_EQ(dito, "recusa: essa resposta não cabe nessa conversa");
                EXPECT_EQ(c, com_conversa(k.assunto));
                continue;
            }
            EXPECT_EQ(dito, k.retornos[r]);
            // Copied by value, because the list that vestiario returns is gone at the end of the
            // statement.
            const ConversaView depois = vestiario(c)[0];
            EXPECT_EQ(depois.retorno, std::optional<std::string>(k.retornos[r]));
            // Once answered, the row swaps its options for the reply: the screen shows one or the
            // other.
            EXPECT_TRUE(depois.opcoes.empty());
            EXPECT_EQ(c.conversas[0].resposta, respostas[r]);
        }
    }
}

// The player's line: the first for an even variant, the second for an odd one.
TEST(Vestiario, FalasDosJogadores) {
    struct Falas {
        Assunto assunto;
        const char* linhas[2];
    };
    // Each pair is indexed by the parity of the variant, so the order of the two lines matters.
    const Falas falas[] = {
        {Assunto::promessa_quebrada,
         {"Você me disse que eu ia ter uma chance. Já faz um mês e eu continuo aqui olhando o jogo de longe. Prefiro "
          "que tivesse sido sincero comigo.",
          "Esperei a vaga que você prometeu. Ela não veio, e ninguém me explicou nada. Da próxima vez, me diga logo "
          "que não conta comigo."}},
        {Assunto::quer_sair,
         {"Professor, vou ser direto: assim não dá. Se aparecer proposta, eu quero ouvir.",
          "Não estou bem aqui e acho que o senhor sabe disso. Se o clube quiser me negociar, não vou criar problema."}},
        {Assunto::quer_jogar,
         {"Treino a semana inteira e no domingo nem aqueço. Só quero saber se ainda tenho chance de jogar neste time.",
          "Não vim aqui reclamar de ninguém, mas eu preciso jogar. Estou perdendo a temporada sentado."}},
        {Assunto::desanimado,
         {"Não estou me reconhecendo em campo. A bola não está passando por mim e eu estou entrando com medo de "
          "errar.",
          "Sei que não estou indo bem. Não é falta de vontade, é que nada está saindo."}},
        {Assunto::embalado,
         {"Estou me sentindo muito bem, professor. Do jeito que o time está jogando, dá para brigar por coisa grande.",
          "Obrigado pela confiança. É a melhor fase que eu vivo desde que cheguei."}},
    };
    // Eight variants go well past the two lines, which shows that the number is reduced and not
    // used as an index: variant 5 gives linhas[1], variant 6 gives linhas[0].
    for (const auto& [assunto, linhas] : falas)
        for (uint64_t variante = 0; variante < 8; ++variante)
            EXPECT_EQ(vestiario(com_conversa(assunto, 50, variante))[0].fala, linhas[variante % 2])
                << nome_do_assunto(assunto) << " variante " << variante;
}

// Refusals in the order of the checks, each leaving the career as it was.
TEST(Vestiario, RecusasNaoMudamNada) {
    // texto is the refusal without its prefix, and preparar breaks one condition of an otherwise
    // answerable conversation. id and resposta are what is then passed to responder.
    struct Caso {
        const char* texto;
        std::function<void(Career&)> preparar;
        uint64_t id;
        Resposta resposta;
    };
    // The base conversation has id 1 and subject quer_jogar, which accepts all three answers. So
    // id 2 is unknown, prometer fails only after the subject becomes embalado, and emptying the
    // squad removes player 7 while his conversation stays.
    const Caso casos[] = {
        {"conversa inexistente", [](Career&) {}, 2, Resposta::apoiar},
        {"essa conversa já foi respondida", [](Career& c) { c.conversas[0].resposta = Resposta::cobrar; }, 1,
         Resposta::apoiar},
        {"essa resposta não cabe nessa conversa", [](Career& c) { c.conversas[0].assunto = Assunto::embalado; }, 1,
         Resposta::prometer},
        {"ele já não está no seu elenco", [](Career& c) { c.clubes[0].elenco.clear(); }, 1, Resposta::apoiar},
    };
    for (const Caso& k : casos) {
        Career c = com_conversa(Assunto::quer_jogar);
        k.preparar(c);
        // The snapshot is taken after preparar, so the comparison measures what responder did and
        // not the set-up.
        const Career antes = c;
        EXPECT_EQ(mensagem(responder(c, k.id, k.resposta)), std::string("recusa: ") + k.texto);
        EXPECT_EQ(c, antes) << k.texto;
    }

    // Twice the same conversation: the second answer is refused and changes nothing.
    Career c = com_conversa(Assunto::quer_sair, 50);
    EXPECT_EQ(mensagem(responder(c, 1, Resposta::apoiar)),
              "Eu conto com você, e não é da boca para fora. Me dê algumas rodadas.");
    // Taken after the accepted answer, so the comparison covers the recorded answer and the new
    // moral as well.
    const Career respondida = c;
    EXPECT_EQ(mensagem(responder(c, 1, Resposta::cobrar)), "recusa: essa conversa já foi respondida");
    EXPECT_EQ(c, respondida);
    // 50 + 6 = 56 from the first answer. Had the refused cobrar been applied as well, it would
    // read 48.
    EXPECT_EQ(c.clubes[0].elenco[0].moral, 56);
}

// Morale held within 15 to 100; prometer makes a promise due 4 rounds on.
TEST(Vestiario, MoralEPromessa) {
    struct Caso {
        Assunto assunto;
        Resposta resposta;
        uint8_t antes, depois;
    };
    // The effects are 6, 14 and -8, cut at the limits: 97 + 6 = 103 becomes 100, 90 + 14 = 104
    // becomes 100, 20 - 8 = 12 becomes 15, and 15 - 8 = 7 stays at 15. The other rows stay inside,
    // such as 50 - 8 = 42 and 15 + 14 = 29.
    const Caso casos[] = {
        {Assunto::quer_jogar, Resposta::apoiar, 97, 100},   {Assunto::quer_jogar, Resposta::apoiar, 50, 56},
        {Assunto::quer_jogar, Resposta::cobrar, 15, 15},    {Assunto::quer_jogar, Resposta::cobrar, 20, 15},
        {Assunto::quer_jogar, Resposta::cobrar, 50, 42},    {Assunto::quer_sair, Resposta::prometer, 90, 100},
        {Assunto::quer_sair, Resposta::prometer, 30, 44},   {Assunto::embalado, Resposta::cobrar, 100, 92},
        {Assunto::promessa_quebrada, Resposta::prometer, 15, 29},
    };
    for (const Caso& k : casos) {
        Career c = com_conversa(k.assunto, k.antes);
        // The number of games is set because a new promise stores it: the 9 comes back as the
        // second field of the expected Promessa.
        c.clubes[0].elenco[0].jogos = 9;
        c.clubes[0].elenco[0].promessa = Promessa{202611, 3};  // an older one is replaced
        ASSERT_TRUE(std::holds_alternative<RespostaDada>(responder(c, 1, k.resposta)));
        const Jogador& j = c.clubes[0].elenco[0];
        EXPECT_EQ(j.moral, k.depois) << int(k.antes);
        // The due round is written as season times 100 plus round. Counting four rounds from the
        // current round 10, not from round 8 when the talk opened, gives 202614. The other two
        // answers leave the earlier promise as it was.
        const Promessa esperada = k.resposta == Resposta::prometer ? Promessa{202614, 9} : Promessa{202611, 3};
        EXPECT_EQ(j.promessa, esperada);
    }
}

// The reading's bands at their edges, through the screen's context line.
TEST(Vestiario, ContextoDoJogador) {
    struct Caso {
        const char* nome;
        std::vector<float> notas;
        std::vector<bool> presencas;
        std::optional<Promessa> promessa;
        const char* contexto;
    };
    // Builds a list of total rounds whose first titular entries are true. titular must not exceed
    // total, or the loop would write past the end.
    const auto vezes = [](int titular, int total) {
        std::vector<bool> v(static_cast<size_t>(total), false);
        for (int i = 0; i < titular; ++i) v[static_cast<size_t>(i)] = true;
        return v;
    };
    // Presence is the share of true entries: 13 of 20 is exactly 0.65 and counts as titular, 12 of
    // 20 is 0.6 and does not, 3 of 10 is still rodízio and 2 of 10 is not. An empty list reads as
    // rodízio. Two grades of 7.5 give no form at all, while three of 6.8 do. A promise for 202613
    // seen in round 10 has 13 - 10 = 3 rounds left.
    const Caso casos[] = {
        {"sem presenças: rodízio; duas notas: sem forma", {7.5f, 7.5f}, {}, std::nullopt,
         "4 jogos em 10 rodadas — rodízio · moral 50"},
        {"0,65 é titular; média 6,9 em alta", {6.9f, 6.9f, 6.9f, 6.9f}, vezes(13, 20), std::nullopt,
         "4 jogos em 10 rodadas — titular · em alta · moral 50"},
        {"pouco abaixo de 0,65 é rodízio; regular", {6.8f, 6.8f, 6.8f}, vezes(12, 20), std::nullopt,
         "4 jogos em 10 rodadas — rodízio · regular · moral 50"},
        {"0,3 é rodízio; média 5,7 em baixa", {5.7f, 5.7f, 5.7f, 5.7f}, vezes(3, 10), std::nullopt,
         "4 jogos em 10 rodadas — rodízio · em baixa · moral 50"},
        {"abaixo de 0,3 quase não joga", {}, vezes(2, 10), std::nullopt,
         "4 jogos em 10 rodadas — quase não joga · moral 50"},
        {"promessa que vence agora não aparece", {}, {}, Promessa{202610, 1},
         "4 jogos em 10 rodadas — rodízio · moral 50"},
        {"promessa por vir", {}, {true}, Promessa{202613, 1},
         "4 jogos em 10 rodadas — titular · moral 50 · vaga prometida (faltam 3 rodadas)"},
    };
    for (const Caso& k : casos) {
        Career c = com_conversa(Assunto::quer_jogar, 50);
        Jogador& j = c.clubes[0].elenco[0];
        // The 4 opens the context line, and the 10 beside it comes from the career's round, not
        // from the number of grades or presences.
        j.jogos = 4;
        j.ultimas_notas = k.notas;
        j.ultimas_presencas = k.presencas;
        j.promessa = k.promessa;
        const ConversaView v = vestiario(c)[0];
        EXPECT_EQ(v.contexto, k.contexto) << k.nome;
        EXPECT_EQ(v.moral, 50);
    }
}

// The screen lists the newest first, answered ones included; a player who left shows
// no options and can no longer be answered.
TEST(Vestiario, TelaDoVestiario) {
    // Players 3 and 5 are in the squad. Player 9, who owns conversation 2, is not, so his name and
    // position can only come from the conversation itself.
    Career c = vestiario_de_teste(12, {jogador_do_vestiario(3, 70), jogador_do_vestiario(5, 40)});
    c.conversas = {
        Conversa{1, 3, "Jogador 3", "MEI", 2025, 30, Assunto::embalado, 1, Resposta::apoiar},
        Conversa{2, 9, "Saiu", "ATA", 2026, 5, Assunto::quer_sair, 3, std::nullopt},
        Conversa{3, 5, "Jogador 5", "MEI", 2026, 9, Assunto::quer_jogar, 3, std::nullopt},
    };
    c.proxima_conversa = 3;
    // The conversations were added with ids 1, 2, 3 and must come back as 3, 2, 1. The first dates
    // from the season before and is still listed.
    const std::vector<ConversaView> tela = vestiario(c);
    ASSERT_EQ(tela.size(), 3u);
    EXPECT_EQ(tela[0].id, 3u);
    EXPECT_EQ(tela[0].opcoes.size(), 3u);
    EXPECT_EQ(tela[1].id, 2u);
    // With no player to read, the context becomes a fixed text and moral falls back to 0. The
    // options go too, even though the conversation was never answered.
    EXPECT_EQ(tela[1].contexto, "já não está no elenco");
    EXPECT_EQ(tela[1].moral, 0);
    EXPECT_TRUE(tela[1].opcoes.empty());
    EXPECT_EQ(tela[1].retorno, std::nullopt);
    EXPECT_EQ(tela[2].id, 1u);
    EXPECT_EQ(tela[2].retorno, "É merecido. Continue assim que o time inteiro cresce junto.");
    // The moral shown is the player's present 70: listing an old answer does not apply its effect
    // again.
    EXPECT_EQ(tela[2].moral, 70);

    const Career antes = c;
    EXPECT_EQ(mensagem(responder(c, 2, Resposta::apoiar)), "recusa: ele já não está no seu elenco");
    EXPECT_EQ(c, antes);

    // The page receives the twelve keys in this order.
    EXPECT_EQ(json::escrever_documento(tela[1]),
              "{\"id\":2,\"jogador\":9,\"nome\":\"Saiu\",\"posicao\":\"ATA\",\"temporada\":2026,\"rodada\":5,"
              "\"assunto\":\"QuerSair\",\"fala\":\"Não estou bem aqui e acho que o senhor sabe disso. Se o clube "
              "quiser me negociar, não vou criar problema.\",\"contexto\":\"já não está no elenco\",\"moral\":0,"
              "\"opcoes\":[],\"retorno\":null}");
    // The effect is written as a signed number, and the label is the one quer_jogar gives to
    // cobrar.
    EXPECT_EQ(json::escrever_documento(tela[0].opcoes[2]),
              "{\"resposta\":\"cobrar\",\"rotulo\":\"Cortar a conversa\",\"efeito\":-8}");
}

// Which subject a reading gives, first match winning.
TEST(Vestiario, AssuntoDaSituacao) {
    // A form of 0 is em alta, 2 is em baixa and 255 means no reading. A presence of 2 is the
    // player who hardly plays.
    struct Caso {
        const char* nome;
        SituacaoDoJogador s;  // rodada, moral, forma, presenca, acima_da_media
        std::optional<Assunto> assunto;
    };
    // The pairs of rows fix each threshold: moral 32 against 33, 57 against 58, 71 against 72, and
    // round 14 against 15. With moral 20 and presence 2 both quer_sair and quer_jogar would fit,
    // and quer_sair wins. With moral 60, form 2 and presence 2 nothing fits: the moral is too high
    // for quer_jogar, and desanimado asks for a player who does get games.
    const Caso casos[] = {
        {"antes da rodada 5 nada", {4, 10, 2, 2, true}, std::nullopt},
        {"moral 32 quer sair", {5, 32, 255, 1, false}, Assunto::quer_sair},
        {"moral 33 não", {5, 33, 255, 1, false}, std::nullopt},
        {"quer sair antes de quer jogar", {5, 20, 255, 2, false}, Assunto::quer_sair},
        {"sem jogar e moral 57", {5, 57, 255, 2, false}, Assunto::quer_jogar},
        {"sem jogar e moral 58", {14, 58, 255, 2, true}, std::nullopt},
        {"acima da média da rodada 15", {15, 90, 255, 2, true}, Assunto::quer_jogar},
        {"abaixo da média na rodada 15", {15, 90, 255, 2, false}, std::nullopt},
        {"em baixa e moral 71", {5, 71, 2, 1, false}, Assunto::desanimado},
        {"em baixa e moral 72", {5, 72, 2, 0, false}, std::nullopt},
        {"em baixa sem jogar, moral alta", {5, 60, 2, 2, false}, std::nullopt},
        {"em alta e moral 72", {5, 72, 0, 0, false}, Assunto::embalado},
        {"em alta e moral 71", {5, 71, 0, 0, false}, std::nullopt},
        {"sem leitura de forma", {20, 80, 255, 0, true}, std::nullopt},
    };
    for (const Caso& k : casos) EXPECT_EQ(assunto_da_situacao(k.s), k.assunto) << k.nome;

    // Above the squad's mean ability at his own position, an equal one included.
    const Career c = vestiario_de_teste(15, {jogador_do_vestiario(1, 80, 50.0f), jogador_do_vestiario(2, 80, 70.0f),
                                             jogador_do_vestiario(3, 80, 60.0f)});
    // The abilities are 50, 70 and 60, so the mean is (50 + 70 + 60) / 3 = 60, and the third
    // player sits exactly on it.
    const auto& e = c.clubes[0].elenco;
    EXPECT_FALSE(situacao_do_jogador(c, e[0]).acima_da_media);
    EXPECT_TRUE(situacao_do_jogador(c, e[1]).acima_da_media);
    EXPECT_TRUE(situacao_do_jogador(c, e[2]).acima_da_media);
    EXPECT_EQ(situacao_do_jogador(c, e[2]), (SituacaoDoJogador{15, 80, 255, 1, true}));
}
