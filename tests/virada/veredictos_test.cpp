// The close's last verdicts on small worlds: the board's verdict with the patience's
// restart, the season-end offer's chance and roll, and the national team's invitation.
#include <gtest/gtest.h>

#include <optional>

#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/telas/painel.h"
#include "career/virada/veredictos.h"
#include "tests/mundo_de_teste.h"

namespace {

// The coach at club 10 of the top league of mundo_da_copa (no package), at the start of
// 2027, the closed season 2026 being in his spell.
Career carreira_julgada(uint8_t reputacao_tecnico, uint8_t reputacao_clube, float paciencia) {
    Career c = mundo_da_copa();
    c.clube = 10;
    c.temporada = 2027;
    c.rodada = 0;
    c.reputacao_tecnico = reputacao_tecnico;
    c.clubes[10].reputacao = reputacao_clube;
    c.paciencia = paciencia;
    // Starts at 1 so that the cases expecting 0, 2 or 3 show the value being rewritten.
    c.clima_avisado = 1;
    // The spell has no end yet; a dismissal is what fills it in.
    c.passagens.push_back({10, "Clube 10", 2025, std::nullopt});
    return c;
}

// Describes the season that closed, 2026, while the career it is applied to already stands in
// 2027. The verdict must take its dates from here.
Fechamento fechamento(uint64_t posicao, uint64_t alvo, bool campeao, bool promovido, bool rebaixado) {
    Fechamento f;
    f.temporada = 2026;
    f.situacao.posicao = posicao;
    f.situacao.clubes = 20;
    f.situacao.jogos = 38;
    f.meta.alvo = alvo;
    f.campeao = campeao;
    f.promovido = promovido;
    f.rebaixado = rebaixado;
    return f;
}

// The objectives for 2027 of club 10 at the top (no package: 4 go down): reputation 50 is
// the last of 20, reputation 99 the first.
const std::string META_DO_50 = "Continuar na Série A: a diretoria quer o rebaixamento longe — 16º lugar ou melhor.";
const std::string META_DO_99 = "Brigar pelo título da Série A: um ano fora dos 4 primeiros não seria aceito.";
// Relegated, it is the last of the 21 of the second level (4 go down).
const std::string META_DA_B = "Continuar na Série B: a diretoria quer o rebaixamento longe — 17º lugar ou melhor.";
// Approval and warning both end with next season's objective, so their lines are built from one of
// these openings plus a META text. A dismissal names its reason instead and has no objective.
const std::string APROVOU = "A diretoria do Clube 10 aprovou a temporada. Para a próxima: ";
const std::string COBROU = "A diretoria do Clube 10 manteve você, mas cobrou a temporada: ";

}  // namespace

// The verdict follows a fixed precedence. A title or a promotion approves, even with relegation or
// a missed target. Relegation otherwise rules out approval, even on target. Missing by two places
// is only a warning at patience 10, but missing by three, or going down, dismisses below patience
// 50 and warns from 50 up.
TEST(VereditoDaDiretoria, DesfechoPacienciaENoticia) {
    struct Caso {
        const char* nome;
        uint64_t posicao, alvo;
        bool campeao, promovido, rebaixado;
        float paciencia;
        uint8_t rep_tecnico, rep_clube;
        Veredicto veredicto;
        float paciencia_depois;
        uint8_t clima;
        std::string linha;
    };
    // Patience restarts at 55 + 0.3 × (coach − club reputation), plus 22 for a title, held between
    // 30 and 100; a warning halves it and a dismissal sets 0. So 70 against 50 gives 61, a title
    // 83 and a warning 30.5. With 0 against 99 the sum is 25.3, raised to 30 before the halving,
    // hence 15. With 100 against 0 and a title, 107 is cut to 100. The old patience matters to the
    // verdict, not to the new value.
    const std::vector<Caso> casos = {
        {"na meta: aprovado, 55 + 0,3 × 20", 4, 4, false, false, false, 10.0f, 70, 50, Veredicto::aprovado, 61.0f, 1,
         APROVOU + META_DO_50},
        {"campeão: mais 22", 1, 4, true, false, false, 10.0f, 70, 50, Veredicto::aprovado, 83.0f, 0,
         APROVOU + META_DO_50},
        {"6º com meta 4º: advertido, metade", 6, 4, false, false, false, 10.0f, 70, 50, Veredicto::advertido, 30.5f, 2,
         COBROU + META_DO_50},
        {"7º com meta 4º e paciência 50: advertido", 7, 4, false, false, false, 50.0f, 70, 50, Veredicto::advertido,
         30.5f, 2, COBROU + META_DO_50},
        {"7º com meta 4º e paciência 49: demitido", 7, 4, false, false, false, 49.0f, 70, 50, Veredicto::demitido, 0.0f,
         3, "O Clube 10 demitiu você: 7º lugar num ano em que a diretoria cobrava o 4º."},
        {"rebaixado com paciência 49: demitido", 18, 16, false, false, true, 49.0f, 70, 50, Veredicto::demitido, 0.0f, 3,
         "O Clube 10 demitiu você: o rebaixamento para a Série B."},
        {"rebaixado com paciência 50: advertido", 18, 16, false, false, true, 50.0f, 70, 50, Veredicto::advertido, 30.5f,
         2, COBROU + META_DA_B},
        {"rebaixado na meta não é aprovado", 3, 4, false, false, true, 60.0f, 70, 50, Veredicto::advertido, 30.5f, 2,
         COBROU + META_DA_B},
        {"rebaixado e campeão: aprovado", 20, 4, true, false, true, 0.0f, 70, 50, Veredicto::aprovado, 83.0f, 0,
         APROVOU + META_DA_B},
        {"promovido abaixo da meta: aprovado", 5, 2, false, true, false, 0.0f, 70, 50, Veredicto::aprovado, 61.0f, 1,
         APROVOU + META_DO_50},
        {"reputação 0 num clube 99: 25,3 sobe a 30", 1, 4, false, false, false, 0.0f, 0, 99, Veredicto::aprovado, 30.0f,
         2, APROVOU + META_DO_99},
        {"reputação 0 num clube 99, advertido: 15", 5, 4, false, false, false, 0.0f, 0, 99, Veredicto::advertido, 15.0f,
         3, COBROU + META_DO_99},
        {"campeão não passa de 100", 1, 4, true, false, false, 0.0f, 100, 0, Veredicto::aprovado, 100.0f, 0,
         APROVOU + META_DO_50},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The bare rule is checked apart from its effects on the career, so a failure shows which
        // of the two broke.
        EXPECT_EQ(veredicto_da_temporada(k.campeao, k.promovido, k.rebaixado, k.posicao, k.alvo, k.paciencia),
                  k.veredicto);
        Career c = carreira_julgada(k.rep_tecnico, k.rep_clube, k.paciencia);
        // The next objective is read from the division the club will play in, which is why the
        // relegated cases expect the second level's text.
        if (k.rebaixado) c.clubes[10].divisao = 2;  // the move is already applied
        if (k.promovido) c.clubes[10].divisao = 1;
        // A line already in the list shows that the verdict appends its news and leaves earlier
        // news alone.
        std::vector<std::string> m = {"antes"};
        veredicto_da_diretoria(c, fechamento(k.posicao, k.alvo, k.campeao, k.promovido, k.rebaixado), nullptr, m);
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0], "antes");
        EXPECT_EQ(m[1], k.linha);
        EXPECT_FLOAT_EQ(c.paciencia, k.paciencia_depois);
        EXPECT_EQ(c.clima_avisado, k.clima);
        EXPECT_EQ(c.demissao.has_value(), k.veredicto == Veredicto::demitido);
    }
}

// A dismissal at the close belongs to the closed season; a pending one skips the verdict.
TEST(VereditoDaDiretoria, DemissaoNaTemporadaFechadaEDemissaoPendente) {
    // Twelfth against a target of fourth, with patience 20, meets both conditions for a dismissal.
    Career c = carreira_julgada(70, 50, 20.0f);
    std::vector<std::string> m;
    veredicto_da_diretoria(c, fechamento(12, 4, false, false, false), nullptr, m);
    ASSERT_TRUE(c.demissao);
    EXPECT_EQ(c.demissao->temporada, 2026u);
    // The reason is stored bare; the news line in the table above wraps it in the club's opening
    // words and a full stop.
    EXPECT_EQ(c.demissao->motivo, "12º lugar num ano em que a diretoria cobrava o 4º");
    EXPECT_EQ(c.passagens.back().fim, std::optional<uint32_t>(2026u));
    // The dismissal costs the coach ten points of reputation, 70 to 60.
    EXPECT_EQ(c.reputacao_tecnico, 60u);
    EXPECT_EQ(c.clube, 10u);  // still the sacking club until he chooses

    const Career pendente = c;
    // A title would normally approve and set a new patience, so unchanged values here can only
    // mean that the pending dismissal stopped the verdict.
    veredicto_da_diretoria(c, fechamento(1, 4, true, false, false), nullptr, m);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(c.paciencia, pendente.paciencia);
    EXPECT_EQ(c.clima_avisado, pendente.clima_avisado);
    EXPECT_EQ(c.demissao, pendente.demissao);
}

// The chance is zero up to 38, then jumps to a line from 0.15 towards 0.6: 0.15 + 0.45 × (standing
// − 38) ÷ 62. At 69 that is 31 ÷ 62, half the way, so 0.375.
TEST(PropostaDoFimDaTemporada, Chance) {
    EXPECT_EQ(chance_de_proposta_no_fim_da_temporada(0), 0.0f);
    EXPECT_EQ(chance_de_proposta_no_fim_da_temporada(38), 0.0f);
    EXPECT_FLOAT_EQ(chance_de_proposta_no_fim_da_temporada(39), 0.15f + 0.45f / 62.0f);
    EXPECT_FLOAT_EQ(chance_de_proposta_no_fim_da_temporada(69), 0.375f);
    EXPECT_FLOAT_EQ(chance_de_proposta_no_fim_da_temporada(100), 0.6f);
}

namespace {

// The coach at club 0 (Brazil's second level) with two clubs abroad 8 above it that would
// court him; the new season has no games yet, so the standing is 0.4 × club + 0.6 × coach.
Career carreira_no_fim(uint8_t reputacao_clube, uint8_t reputacao_tecnico, uint64_t seed) {
    Career c;
    c.seed = seed;
    c.temporada = 2027;
    c.rodada = 0;
    c.clubes.push_back(clube_de_teste(0, "BRA", 2, reputacao_clube));
    // The sum is computed as an int and cast back to eight bits, so a club reputation above 247
    // would wrap round; the tests use 30 and 50.
    c.clubes.push_back(clube_de_teste(1, "ESP", 1, static_cast<uint8_t>(reputacao_clube + 8)));
    c.clubes.push_back(clube_de_teste(2, "ENG", 1, static_cast<uint8_t>(reputacao_clube + 8)));
    c.clube = 0;
    c.reputacao_tecnico = reputacao_tecnico;
    return c;
}

// Counts the seeds that bring an offer. On every seed it also checks that the standing is the one
// the caller reckoned its chance from, and that a line of news appears exactly when an offer does.
uint64_t propostas_em(uint8_t reputacao_clube, uint8_t reputacao_tecnico, uint8_t cartaz) {
    uint64_t n = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Career c = carreira_no_fim(reputacao_clube, reputacao_tecnico, seed);
        EXPECT_EQ(cartaz_do_tecnico(c), cartaz);
        std::vector<std::string> m;
        proposta_do_fim_da_temporada(c, m);
        EXPECT_EQ(m.size(), c.proposta ? 1u : 0u);
        n += c.proposta ? 1 : 0;
    }
    return n;
}

}  // namespace

// Over 400 seeds the offers follow the season-end chance (not the weekend's, 0.04 at most).
TEST(PropostaDoFimDaTemporada, SorteioPelaChance) {
    EXPECT_EQ(propostas_em(30, 44, 38), 0u);          // 12 + 26.4
    // 12 + 27 = 39, the first standing with a chance. The band is about three standard deviations
    // (7.3) to each side, and its lower end is well above the 16 offers that 0.04 would give.
    const uint64_t em_39 = propostas_em(30, 45, 39);  // 0.157 of 400 ≈ 63
    EXPECT_GE(em_39, 40u);
    EXPECT_LE(em_39, 90u);
    const uint64_t em_80 = propostas_em(50, 100, 80);  // 20 + 60: 0.455 of 400 ≈ 182
    EXPECT_GE(em_80, 150u);
    EXPECT_LE(em_80, 215u);
    // The draw itself, keyed by the new season's first moment and the season-end mark:
    // these seeds give exactly these counts.
    EXPECT_EQ(em_39, 61u);
    // The exact counts catch a change in how the draw is keyed or ordered that would still fall
    // inside the bands.
    EXPECT_EQ(em_80, 168u);
}

TEST(PropostaDoFimDaTemporada, MesmaSementeMesmaPropostaENadaComDemissao) {
    uint64_t feitas = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Career a = carreira_no_fim(50, 100, seed);
        // Copied before the draw, so both runs start from an identical career.
        Career b = a;
        std::vector<std::string> ma, mb;
        proposta_do_fim_da_temporada(a, ma);
        proposta_do_fim_da_temporada(b, mb);
        EXPECT_EQ(ma, mb);
        EXPECT_EQ(a.proposta, b.proposta);
        // At standing 80 over half of the seeds bring no offer; the count checked at the end makes
        // sure the loop did examine some.
        if (!a.proposta) continue;
        ++feitas;
        EXPECT_EQ(a.proposta->temporada, 2027u);
        // The deadline is written as season × 100 + round: from round 0 of 2027, three rounds on
        // is 202703, matching the three rounds the news promises.
        EXPECT_EQ(a.proposta->expira_em, 2027u * 100u + 3u);
        const std::string nome = a.clubes.at(a.proposta->clube).nome;
        // Either foreign club may be drawn, so the line is accepted with the league name of either
        // country.
        EXPECT_TRUE(ma.at(0) == nome + " (Primera División) procurou você. Há uma proposta na mesa — responda em até 3 rodadas." ||
                    ma.at(0) == nome + " (First Division) procurou você. Há uma proposta na mesa — responda em até 3 rodadas.")
            << ma.at(0);

        // The same draw makes no offer while a dismissal is pending.
        Career d = carreira_no_fim(50, 100, seed);
        d.demissao = Demissao{0, "Clube 0", "motivo", 2026, 38, {1}};
        std::vector<std::string> md;
        proposta_do_fim_da_temporada(d, md);
        EXPECT_TRUE(md.empty());
        EXPECT_FALSE(d.proposta);
    }
    EXPECT_GT(feitas, 0u);
}

// A cup year leaves remainder 2 when divided by 4, as 2026 and 2030 do. That year and the one
// before it give the cup; other years give nothing. At the top of the 32-bit range 0xfffffffe also
// leaves 2 and is its own cup, while 0xffffffff leaves 3 and must give nothing although adding one
// would wrap to 0.
TEST(ConviteDaSelecao, CopaDoConvite) {
    const std::pair<uint32_t, std::optional<uint32_t>> casos[] = {
        {2026, 2026}, {2027, std::nullopt}, {2028, std::nullopt}, {2029, 2030},
        {2030, 2030}, {2031, std::nullopt}, {0xffffffffu, std::nullopt}, {0xfffffffeu, 0xfffffffeu},
    };
    for (const auto& [t, w] : casos) EXPECT_EQ(copa_do_convite(t), w) << t;
}

namespace {

// Invitations over 400 seeds of a coach at club 0 (Brazil, reputation 60).
uint64_t convites(uint32_t temporada, uint8_t reputacao, const char* pais, bool selecao, bool convidado,
                  std::string* linha = nullptr) {
    // Returns how many seeds brought news of an invitation, and checks the stored invitation on
    // each one. When linha is given it ends up with the last line seen, and it is left as it was
    // if there was none.
    uint64_t n = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Career c;
        c.seed = seed;
        c.temporada = temporada;
        c.clubes.push_back(clube_de_teste(0, pais, 1, 60));
        c.reputacao_tecnico = reputacao;
        if (selecao) c.minha_selecao = "ARG";
        // ARG differs from the nations the callers pass, so an invitation that replaced the
        // standing one would be noticed.
        if (convidado) c.convite_selecao = "ARG";
        std::vector<std::string> m;
        convite_da_selecao(c, m);
        if (convidado) {
            EXPECT_EQ(c.convite_selecao, std::optional<std::string>("ARG"));
        }
        if (!m.empty()) {
            ++n;
            EXPECT_EQ(c.convite_selecao, std::optional<std::string>(pais));
            if (linha) *linha = m.at(0);
        } else if (!convidado) {
            EXPECT_FALSE(c.convite_selecao);
        }
    }
    return n;
}

}  // namespace

TEST(ConviteDaSelecao, Regra) {
    std::string linha;
    const uint64_t base = convites(2029, 68, "BRA", false, false, &linha);  // 0.55 of 400 = 220
    EXPECT_GE(base, 190u);
    EXPECT_LE(base, 250u);
    EXPECT_EQ(linha, "A seleção de Brasil quer você como técnico para a Copa do Mundo de 2030.");
    // Equal counts show that reputation is a threshold and not a weight: over the same seeds, 100
    // is invited exactly as often as 68.
    EXPECT_EQ(convites(2030, 100, "BRA", false, false, &linha), convites(2030, 68, "BRA", false, false));
    EXPECT_EQ(linha, "A seleção de Brasil quer você como técnico para a Copa do Mundo de 2030.");
    // Only the club's country changes here, and the inviting nation changes with it.
    EXPECT_GT(convites(2030, 100, "ESP", false, false, &linha), 0u);
    EXPECT_EQ(linha, "A seleção de Espanha quer você como técnico para a Copa do Mundo de 2030.");

    // Each call from here on breaks a condition that the calls above met, and one broken condition
    // is enough for no invitation on any of the 400 seeds.
    EXPECT_EQ(convites(2029, 67, "BRA", false, false), 0u);  // reputation short of 68
    EXPECT_EQ(convites(2027, 90, "BRA", false, false), 0u);  // the World Cup three seasons away
    EXPECT_EQ(convites(2028, 90, "BRA", false, false), 0u);
    EXPECT_EQ(convites(2029, 90, "XYZ", false, false), 0u);  // not a nation
    EXPECT_EQ(convites(2029, 90, "BRA", true, false), 0u);   // already leads a national team
    EXPECT_EQ(convites(2029, 90, "BRA", false, true), 0u);   // already invited
}
