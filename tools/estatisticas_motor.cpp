// Plays N seeded matches between generated equal sides and prints the per-match averages
// and a signature of every result in order: estatisticas_motor [N] [threads].
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tools/rodada_paralela.h"

using namespace sim;

// Every match is played before any counting starts: jogar_em_paralelo returns the whole list, one
// loop on this thread adds it up, and the report divides the sums at the end. The signature is
// taken from that same list rather than from the printed averages, so rounding in the report
// cannot hide a changed result.
int main(int argc, char** argv) {
    // Text that is not a number parses as 0 and so ends in the usage message below, which also
    // keeps the later divisions by n away from zero.
    const uint64_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : static_cast<int>(std::thread::hardware_concurrency());
    if (n == 0) {
        std::fprintf(stderr, "uso: estatisticas_motor [partidas] [threads]\n");
        return 1;
    }
    const std::vector<PartidaJogada> partidas = jogar_em_paralelo(n, threads, Params{});

    // Counters summed as whole numbers; the averages are worked out only for the report.
    uint64_t gols = 0, vm = 0, emp = 0, vv = 0, chutes[2] = {0, 0}, no_alvo[2] = {0, 0}, faltas = 0, amarelos = 0,
             vermelhos = 0, pen = 0, pen_gols = 0, escanteios = 0, impedimentos = 0, passes = 0, certos = 0, subs = 0;
    // The minimum starts at 1 and the maximum at 0, the opposite ends of a share's range, so the
    // first match replaces both.
    float posse = 0.0f, posse2 = 0.0f, posse_min = 1.0f, posse_max = 0.0f;
    for (const PartidaJogada& p : partidas) {
        const MatchResult& r = p.resultado;
        // Index 0 is the home side and 1 the away side, here and in chutes and no_alvo.
        const TeamStats* s[2] = {&r.home_stats, &r.away_stats};
        gols += s[0]->goals + s[1]->goals;
        if (s[0]->goals > s[1]->goals) ++vm;
        else if (s[0]->goals == s[1]->goals) ++emp;
        else ++vv;
        for (size_t i = 0; i < 2; ++i) {
            chutes[i] += s[i]->shots;
            no_alvo[i] += s[i]->on_target;
            faltas += s[i]->fouls;
            amarelos += s[i]->yellows;
            vermelhos += s[i]->reds;
            escanteios += s[i]->corners;
            impedimentos += s[i]->offsides;
            passes += s[i]->passes;
            certos += s[i]->passes_completed;
            pen += p.penaltis[i];
            pen_gols += p.gols_de_penalti[i];
        }
        subs += r.subs.size();
        const float total = s[0]->possession + s[1]->possession;
        // Rescales possession to the home side's share of the two values: 30 and 20 give 0.6. When
        // both are zero the match counts as an even 0.5 instead of dividing by zero.
        const float casa = total > 0.0f ? s[0]->possession / total : 0.5f;
        posse += casa;
        // The sum of squares lets the deviation be worked out later without a second pass.
        posse2 += casa * casa;
        posse_min = std::min(posse_min, casa);
        posse_max = std::max(posse_max, casa);
    }
    const float N = static_cast<float>(n);
    auto media = [&](uint64_t v) { return static_cast<double>(static_cast<float>(v) / N); };
    // A zero base gives 0%, as when no penalty was awarded in the whole run.
    auto pct = [&](uint64_t v, uint64_t de) {
        return de == 0 ? 0.0 : static_cast<double>(100.0f * static_cast<float>(v) / static_cast<float>(de));
    };
    const float media_posse = posse / N;
    // Mean of the squares minus the square of the mean: shares 0.4 and 0.6 give 0.26 - 0.25 =
    // 0.01, a deviation of 0.1. Rounding can push nearly equal shares slightly below zero, and
    // without the clamp sqrt would return NaN.
    const float desvio_posse = std::sqrt(std::max(0.0f, posse2 / N - media_posse * media_posse));
    std::printf("partidas: %llu\n", static_cast<unsigned long long>(n));
    std::printf("gols por partida: %.3f\n", media(gols));
    std::printf("mandante / empate / visitante: %.1f%% / %.1f%% / %.1f%%\n", pct(vm, n), pct(emp, n), pct(vv, n));
    std::printf("chutes (mandante / visitante): %.2f / %.2f\n", media(chutes[0]), media(chutes[1]));
    std::printf("chutes no alvo (mandante / visitante): %.2f / %.2f\n", media(no_alvo[0]), media(no_alvo[1]));
    std::printf("faltas: %.2f\n", media(faltas));
    std::printf("cartões amarelos / vermelhos: %.3f / %.3f\n", media(amarelos), media(vermelhos));
    // The conversion rate is over penalties taken, not over matches.
    std::printf("pênaltis: %.3f, convertidos: %.1f%%\n", media(pen), pct(pen_gols, pen));
    std::printf("escanteios: %.2f\n", media(escanteios));
    std::printf("impedimentos: %.2f\n", media(impedimentos));
    std::printf("posse do mandante: média %.1f%%, desvio %.1f%%, de %.1f%% a %.1f%%\n",
                static_cast<double>(100.0f * media_posse), static_cast<double>(100.0f * desvio_posse),
                static_cast<double>(100.0f * posse_min), static_cast<double>(100.0f * posse_max));
    std::printf("passes: %.1f, certos %.1f%%\n", media(passes), pct(certos, passes));
    std::printf("substituições: %.2f\n", media(subs));
    std::printf("assinatura: %016llx\n", static_cast<unsigned long long>(assinatura_de(partidas)));
    return 0;
}
