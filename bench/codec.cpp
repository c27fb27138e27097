// Reading and writing a save-sized document of clubs and players.
#include <benchmark/benchmark.h>

#include "career/core/gerador.h"
#include "career/save/registro.h"

namespace {

float sorteio(Gerador& g, float base, float faixa) { return base + g.uniforme() * faixa; }

// The fixed seed makes the same document on every run, so timings can be compared. It holds 264 *
// 31 = 8184 players and 8184 * 5 = 40920 history rows. The draws come from one generator in
// sequence, so adding or moving one changes the values after it and may change the size of the
// text.
std::vector<Clube> mundo() {
    Gerador g = Gerador::novo(2026u);
    std::vector<Clube> clubes;
    uint64_t proximo_id = 1;
    for (uint64_t c = 0; c < 264; ++c) {
        Clube clube;
        clube.id = c;
        clube.nome = "Associação Desportiva " + std::to_string(c);
        clube.sigla = "AD" + std::to_string(c);
        clube.divisao = static_cast<uint8_t>(1 + c % 4);
        clube.reputacao = static_cast<uint8_t>(40 + c % 50);
        clube.estadio = 20000u + static_cast<uint32_t>(c) * 137u;
        // Falls below zero from club 51 on: club 50 has 450 and club 51 has -99541, so the codec
        // meets negative numbers too.
        clube.caixa = 5000000 - static_cast<int64_t>(c) * 99991;
        clube.titulos = {"Liga 2027", "Copa 2028"};
        clube.ranking = {120, 80, 33};
        // The first 26 players go to `elenco` and the last 5 to `base`. Player ids run on across
        // clubs from 1, while club ids start at 0.
        for (int j = 0; j < 31; ++j) {
            Jogador p;
            p.id = proximo_id++;
            p.nome = "Jogador Número " + std::to_string(p.id);
            p.idade = static_cast<uint8_t>(17 + j % 20);
            p.posicao = static_cast<Posicao>(j % 4);
            float* a = &p.atributos.pac;
            for (int k = 0; k < 13; ++k) a[k] = sorteio(g, 30.0f, 60.0f);
            p.potencial = 70;
            p.moral = 60;
            p.condicao = 100;
            p.nota_soma = sorteio(g, 0.0f, 200.0f);
            p.nacionalidade = "BRA";
            p.ultimas_notas = {6.5f, 7.1f, 5.9f};
            p.ultimas_presencas = {true, true, false, true};
            p.salario = 250000 + j * 1000;
            p.contrato_ate = 2029;
            // Five past seasons, 2021 to 2025, with the age rising to one below the present one: a
            // player of 17 gets 12, 13, 14, 15 and 16.
            for (uint32_t t = 0; t < 5; ++t)
                p.historico.push_back({2021 + t, clube.sigla, 1, static_cast<uint8_t>(p.idade - 5 + t), 30, 4, 3,
                                       sorteio(g, 5.0f, 3.0f), 1, 70});
            (j < 26 ? clube.elenco : clube.base).push_back(std::move(p));
        }
        for (uint64_t t = 0; t < 11; ++t) clube.titulares.push_back(t);
        clubes.push_back(std::move(clube));
    }
    return clubes;
}

// Built on the first call and then shared by both benchmarks. Each calls it before its loop, so
// the building isn't timed.
const std::vector<Clube>& clubes() {
    static const std::vector<Clube> c = mundo();
    return c;
}

// The text is written once, ahead of the loop, so only the reading is measured, and the reader is
// fed exactly what the writer produces.
void ler(benchmark::State& estado) {
    const std::string texto = json::escrever_documento(clubes());
    for (auto _ : estado) {
        auto r = json::ler_documento<std::vector<Clube>>(texto);
        if (!r) estado.SkipWithError(r.erro().c_str());
        benchmark::DoNotOptimize(r);
    }
    // Every iteration reads the same text, so iterations times its size is the total from which
    // the library works out bytes per second.
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
    estado.counters["bytes"] = static_cast<double>(texto.size());
}
BENCHMARK(ler)->Unit(benchmark::kMillisecond);

// Each iteration builds a fresh string, so its allocations count in the time. The input never
// changes, so the size of the last string stands for them all.
void escrever(benchmark::State& estado) {
    const auto& c = clubes();
    size_t tamanho = 0;
    for (auto _ : estado) {
        std::string s = json::escrever_documento(c);
        tamanho = s.size();
        benchmark::DoNotOptimize(s);
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(tamanho));
}
BENCHMARK(escrever)->Unit(benchmark::kMillisecond);

}  // namespace
