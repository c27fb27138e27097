// A national cup season played by script: prizes, news lines, title, board and status.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/world/consultas.h"
#include "career/competitions/copa.h"
#include "career/competitions/copa_vista.h"
#include "career/core/lib.h"
#include "career/competitions/liga.h"
#include "career/competitions/tabela.h"
#include "tests/mundo_de_teste.h"

namespace {
// The cup as the season builds it without a package: the 48 entrants are clubs 0-45, 48, 49.
std::vector<Copa> copas_de(const Career& c, const std::string& pais) {
    // An entrant is a pair of club index and reputation, and the index doubles as the position in
    // c.clubes, so the career needs at least 50 clubs here.
    std::vector<Entrante> e;
    for (uint64_t i = 0; i < 50; ++i) {
        if (i != 46 && i != 47) e.push_back({i, c.clubes[i].reputacao});
    }
    // montar_copa returns an empty optional for a number of entrants it refuses. The dereference
    // is fine because 48 is accepted: 16 clubs skip the first phase and 32 play it in 16 ties.
    return {*montar_copa(pais, c.temporada, e, semente_da_copa(c.seed, c.temporada, pais))};
}

// Gives a pointer into f.jogos, so it lasts only while that vector is not rebuilt. The result is
// null when the club has no tie in the phase, and callers that dereference it directly rely on the
// club having got that far.
const JogoCopa* jogo_de(const copa::Fase& f, uint64_t clube) {
    for (const auto& j : f.jogos) {
        if (j.mandante == clube || j.visitante == clube) return &j;
    }
    return nullptr;
}

// Writes every tie's score: the user's tie as given, the others won by the home side.
void jogar(Career& c, uint64_t fase, Placar do_usuario, std::optional<Placar> penaltis = std::nullopt) {
    // Scores are home first, whichever side the user is on: a caller who wants a visiting user to
    // win 3 x 1 must pass Placar{1, 3}. Only scores are written here; prizes, news and the next
    // draw wait for resultados_da_copa.
    for (auto& j : c.copas[0].fases[fase].jogos) {
        if (j.mandante == c.clube || j.visitante == c.clube) {
            j.placar = do_usuario;
            j.penaltis = penaltis;
        } else {
            j.placar = Placar{1, 0};
        }
    }
}
}  // namespace

// Takes one club through all six phases, at rounds 3, 8, 13, 20, 27 and 33. Each phase needs the
// same order: write the scores, then call resultados_da_copa, which pays, reports and draws the
// ties the next step reads.
TEST(CopaTemporada, UsuarioCampeao) {
    Career c = mundo_da_copa();
    c.copas = copas_de(c, "BRA");
    const auto& primeira = c.copas[0].fases[0].jogos;
    c.clube = primeira[3].mandante;  // a club of the first phase
    const uint64_t bye = c.copas[0].entram_na_segunda[0];

    auto status = [&] { return copa_do_usuario(c)->seu_status; };
    // The question is asked on a copy of the career, so changing the user's club there leaves the
    // main run untouched.
    auto status_de = [&](uint64_t clube) {
        Career outro = c;
        outro.clube = clube;
        return copa_do_usuario(outro)->seu_status;
    };
    EXPECT_EQ(status(), "Você disputa a primeira fase.");
    EXPECT_EQ(status_de(bye), "Você entra na segunda fase.");
    EXPECT_EQ(status_de(46), "Seu clube está fora da copa desta temporada.");

    // Taken before any result is processed and indexed like c.clubes, so later differences contain
    // nothing but cup money.
    const std::vector<int64_t> caixa_antes = [&] {
        std::vector<int64_t> v;
        for (auto& cl : c.clubes) v.push_back(cl.caixa);
        return v;
    }();
    std::vector<std::string> noticias;
    EXPECT_TRUE(resultados_da_copa(c, 0, 2, noticias).empty());  // no phase on round 2
    EXPECT_TRUE(resultados_da_copa(c, 1, 3, noticias).empty());  // no such cup
    EXPECT_TRUE(noticias.empty());

    jogar(c, 0, Placar{2, 0});
    // The scores are in but the round has not been processed, so the second phase has no ties yet
    // and the status can only promise a draw.
    EXPECT_EQ(status(), "Classificado — aguardando o sorteio da próxima fase.");
    auto linhas = resultados_da_copa(c, 0, 3, noticias);
    ASSERT_EQ(linhas.size(), 16u);
    int64_t total = 0;
    for (uint64_t i = 0; i < c.clubes.size(); ++i) total += c.clubes[i].caixa - caixa_antes[i];
    // The 32 clubs of the 16 ties get 500,000 each, losers included: 32 x 500,000 = 16,000,000. A
    // club that enters in the second phase earns nothing yet.
    EXPECT_EQ(total, 16'000'000);
    EXPECT_EQ(c.clubes[bye].caixa, caixa_antes[bye]);
    EXPECT_EQ(c.clubes[c.clube].balanco.premiacao, 500'000);
    const JogoCopa& meu = *jogo_de(c.copas[0].fases[0], c.clube);
    ASSERT_EQ(noticias.size(), 1u);
    EXPECT_EQ(noticias[0], "Copa do Brasil — Primeira fase: 2 x 0 contra o " + c.clubes[meu.visitante].nome + ". Classificado.");
    // 16 winners plus the 16 clubs that skipped the first phase make 32, hence 16 ties again.
    EXPECT_EQ(c.copas[0].fases[1].jogos.size(), 16u);
    EXPECT_EQ(status(), "Você disputa a segunda fase.");
    EXPECT_EQ(status_de(bye), "Você disputa a segunda fase.");

    // Second phase: 1 x 1 and the shoot-out won, the score written home first.
    const JogoCopa& segunda = *jogo_de(c.copas[0].fases[1], c.clube);
    // The draw decides who hosts, so from here on the side is looked up and the score turned to
    // suit it.
    const bool em_casa = segunda.mandante == c.clube;
    jogar(c, 1, Placar{1, 1}, em_casa ? Placar{5, 4} : Placar{4, 5});
    noticias.clear();
    resultados_da_copa(c, 0, 8, noticias);
    const uint64_t rival = em_casa ? segunda.visitante : segunda.mandante;
    // The news keeps the home-first order too: a visiting user who wins the shoot-out reads "4 x
    // 5" and still "Classificado".
    EXPECT_EQ(noticias.at(0), "Copa do Brasil — Segunda fase: 1 x 1 contra o " + c.clubes[rival].nome + " (" +
                                  (em_casa ? "5 x 4" : "4 x 5") + " nos pênaltis). Classificado.");

    // Rounds of phases 2, 3 and 4, read with f - 2: phase 2 is on round 13 and phase 4 on round
    // 27.
    const uint64_t rodadas[] = {13, 20, 27};
    for (uint64_t f = 2; f <= 4; ++f) {
        const JogoCopa& j = *jogo_de(c.copas[0].fases[f], c.clube);
        jogar(c, f, j.mandante == c.clube ? Placar{3, 1} : Placar{1, 3});
        noticias.clear();
        resultados_da_copa(c, 0, rodadas[f - 2], noticias);
        ASSERT_EQ(noticias.size(), 1u);
        EXPECT_TRUE(noticias[0].ends_with(". Classificado.")) << noticias[0];
    }
    ASSERT_EQ(c.copas[0].fases[5].jogos.size(), 1u);
    EXPECT_EQ(status(), "Você disputa a final.");
    // A copy taken before the score is written; only its two sides are used afterwards.
    const JogoCopa final = c.copas[0].fases[5].jogos[0];
    const uint64_t vice = final.mandante == c.clube ? final.visitante : final.mandante;
    // Read after the semifinal prize has been paid, so the differences below show the final's
    // money alone.
    const int64_t meu_caixa = c.clubes[c.clube].caixa;
    const int64_t caixa_vice = c.clubes[vice].caixa;
    jogar(c, 5, final.mandante == c.clube ? Placar{2, 1} : Placar{1, 2});
    noticias.clear();
    linhas = resultados_da_copa(c, 0, 33, noticias);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].vencedor, c.clubes[c.clube].sigla);
    EXPECT_EQ(c.clubes[c.clube].caixa - meu_caixa, 20'000'000);  // no per-tie prize in the final
    EXPECT_EQ(c.clubes[vice].caixa - caixa_vice, 8'000'000);
    EXPECT_EQ(c.clubes[c.clube].titulos, (std::vector<std::string>{"Copa do Brasil 2026"}));
    // The final gives two lines, the user's own result and the champion's announcement; the
    // earlier phases gave one.
    ASSERT_EQ(noticias.size(), 2u);
    EXPECT_TRUE(noticias[0].ends_with(". É CAMPEÃO!")) << noticias[0];
    EXPECT_EQ(noticias[1], "Copa do Brasil de 2026: " + c.clubes[c.clube].nome);
    EXPECT_EQ(c.historico.back(), noticias[1]);
    EXPECT_EQ(c.paciencia, 100.0f);  // 90 + 22, clamped
    EXPECT_EQ(c.clima_avisado, 0);
    EXPECT_EQ(status(), "CAMPEÃO DA COPA DO BRASIL!");
    EXPECT_EQ(copa_do_usuario(c)->campeao, c.clubes[c.clube].nome);

    // The final is processed once; a later round changes nothing.
    const Career depois = c;
    noticias.clear();
    EXPECT_TRUE(resultados_da_copa(c, 0, 34, noticias).empty());
    EXPECT_EQ(c, depois);
}

// Covers the two branches the champion's run misses: a defeat away from home, whose news still
// shows the host's goals first (2 x 1, not 1 x 2), and a title won while a dismissal is pending.
TEST(CopaTemporada, EliminadoComoVisitanteEDemissaoPendente) {
    Career c = mundo_da_copa();
    c.copas = copas_de(c, "BRA");
    // Everyone at home wins; the user is made visitor of a first-phase tie by choosing one.
    c.clube = c.copas[0].fases[0].jogos[0].visitante;
    jogar(c, 0, Placar{2, 1});
    std::vector<std::string> noticias;
    resultados_da_copa(c, 0, 3, noticias);
    const JogoCopa& j = c.copas[0].fases[0].jogos[0];
    EXPECT_EQ(noticias.at(0), "Copa do Brasil — Primeira fase: 2 x 1 contra o " + c.clubes[j.mandante].nome + ". Eliminado.");
    EXPECT_EQ(copa_do_usuario(c)->seu_status, "Eliminado na primeira fase.");

    // A title while a dismissal is pending keeps the patience and the band.
    Career d = mundo_da_copa();
    d.copas = copas_de(d, "BRA");
    // This club skips the first phase, so phase 0 is processed without a tie of the user's.
    d.clube = d.copas[0].entram_na_segunda[0];
    d.demissao = Demissao{};
    // Low enough for a gain to show: 30 + 22 would give 52, with no clamp at 100 to hide it.
    d.paciencia = 30.0f;
    d.clima_avisado = 2;
    const uint64_t rodadas[] = {3, 8, 13, 20, 27, 33};
    for (uint64_t f = 0; f < 6; ++f) {
        // The user wins 1 x 0 from either side, and the other ties go to the home club, so each
        // phase is complete before it is processed.
        for (auto& t : d.copas[0].fases[f].jogos) t.placar = t.mandante == d.clube ? Placar{1, 0} : t.visitante == d.clube ? Placar{0, 1} : Placar{1, 0};
        noticias.clear();
        resultados_da_copa(d, 0, rodadas[f], noticias);
    }
    EXPECT_EQ(d.clubes[d.clube].titulos.size(), 1u);
    EXPECT_EQ(d.paciencia, 30.0f);
    EXPECT_EQ(d.clima_avisado, 2);
}

// The user's club belongs to a country without a cup, while another country's cup is played to the
// end. Titles and history must still be recorded, but the user gets no news.
TEST(CopaTemporada, CopaDeOutroPais) {
    Career c = mundo_da_copa("XYZ");
    c.clubes.push_back(clube_de_teste(c.clubes.size(), "ABC"));
    // The club just added sits after the 50 that copas_de reads, so it can't be drawn.
    c.clube = c.clubes.size() - 1;
    c.copas = copas_de(c, "XYZ");
    ASSERT_EQ(c.copas.size(), 1u);
    const uint64_t rodadas[] = {3, 8, 13, 20, 27, 33};
    std::vector<std::string> noticias;
    for (uint64_t f = 0; f < 6; ++f) {
        for (auto& t : c.copas[0].fases[f].jogos) t.placar = Placar{0, 1};
        resultados_da_copa(c, 0, rodadas[f], noticias);
    }
    // The list is never cleared in the loop, so this one check covers all six phases, the
    // champion's announcement included.
    EXPECT_TRUE(noticias.empty());
    // The champion is worked out from the final's score rather than fixed, since it depends on the
    // draw.
    const auto campeao = vencedor_do_jogo(c.copas[0].fases[5].jogos[0]);
    ASSERT_TRUE(campeao);
    const std::string nome = nome_da_copa("XYZ");
    EXPECT_EQ(c.clubes[*campeao].titulos, (std::vector<std::string>{nome + " 2026"}));
    EXPECT_EQ(c.historico, (std::vector<std::string>{nome + " de 2026: " + c.clubes[*campeao].nome}));
    const auto v = copa_de(c, "XYZ");
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->minha);
    EXPECT_EQ(v->seu_status, "Seu clube está fora da copa desta temporada.");
    EXPECT_FALSE(copa_de(c, "ABC"));
    EXPECT_FALSE(copa_do_usuario(c));
    EXPECT_EQ(copas_disponiveis(c), (std::vector<CopaDisponivel>{{"XYZ", nome, false}}));
}

// Reads the view of a cup with nothing played: phases not yet drawn already show their round and
// prize, but have no ties.
TEST(CopaTemporada, DatasEPremiosDasFases) {
    Career c = mundo_da_copa();
    c.copas = copas_de(c, "BRA");
    c.clube = 0;
    const auto v = *copa_do_usuario(c);
    EXPECT_TRUE(v.minha);
    EXPECT_FALSE(v.campeao);
    ASSERT_EQ(v.fases.size(), 6u);
    EXPECT_TRUE(v.fases[0].definida);
    EXPECT_FALSE(v.fases[1].definida);
    EXPECT_TRUE(v.fases[1].jogos.empty());
    EXPECT_EQ(v.fases[1].premio, 1'000'000);
    EXPECT_EQ(v.fases[1].rodada, 8u);
    // Round 3 is Saturday 2 May 2026; its midweek day the Wednesday before.
    EXPECT_EQ(v.fases[0].quando, (DataCalendario{2026, 4, 29, 3}));
    // The last field is the weekday, where 3 is Wednesday.
    EXPECT_EQ(v.fases[5].quando.semana, 3u);
    // Without leagues no round has a date.
    c.ligas.clear();
    // The fallback is the first day of 1970, a Thursday, hence weekday 4.
    EXPECT_EQ(copa_do_usuario(c)->fases[0].quando, (DataCalendario{1970, 1, 1, 4}));
}

// Checks the seed indirectly: the draw made by resultados_da_copa must equal the one avancar_fase
// makes on a copy with the known seed.
TEST(CopaTemporada, SorteioDaFaseSeguinteComSementeConhecida) {
    // Each later draw uses the key season × 256 + phase; known seeds for 0x5151 and 2026.
    struct Caso {
        const char* pais;
        uint64_t depois_da_primeira, depois_da_segunda;
    };
    const Caso casos[] = {
        {"BRA", 0xecadbb9d2d18346cull, 0x153be8d1d2307b64ull},
        {"ESP", 0x7646ebf791881f1full, 0x43ae4e846158ff04ull},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pais);
        Career c = mundo_da_copa(caso.pais);
        c.copas = copas_de(c, caso.pais);
        c.clube = 46;  // out of the cup
        // Indexed by club, the form in which avancar_fase looks reputations up.
        std::vector<uint8_t> reputacoes;
        for (const Clube& clube : c.clubes) reputacoes.push_back(clube.reputacao);
        std::vector<std::string> noticias;
        const uint64_t sementes[] = {caso.depois_da_primeira, caso.depois_da_segunda};
        const uint64_t rodadas[] = {3, 8};
        for (uint64_t f = 0; f < 2; ++f) {
            // Club 46 is in no tie, so the 0 x 0 is never written and every tie ends 1 x 0 to the
            // home side.
            jogar(c, f, Placar{0, 0});
            // The copy must be made after the scores are written, or it would have no winners to
            // draw, and before resultados_da_copa fills the next phase.
            Copa esperada = c.copas[0];
            avancar_fase(esperada, f, reputacoes, sementes[f]);
            resultados_da_copa(c, 0, rodadas[f], noticias);
            EXPECT_EQ(c.copas[0].fases[f + 1].jogos, esperada.fases[f + 1].jogos) << f;
        }
    }
}
