// Bad input for the main loop's commands: a clear error, and the career, the save and
// the ranking queue exactly as they were.
#include <gtest/gtest.h>

#include "tests/app/motorista.h"
#include "tests/app/ambiente.h"

// Takes the panel and the save as text, runs every bad call on one career, then compares both
// again. Nothing is reset between the cases, so a change made by any one of them would still show
// at the end.
TEST(EntradaRuim, RecusadaSemMudarNada) {
    apoio::Ambiente amb;
    apoio::Motorista m;
    // The fields are id, nickname, ranking and creation time, so the ranking is off here.
    m.instalado.instalacao = {"id", std::nullopt, false, 0};
    m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");
    m.ok("salvar");
    const std::string painel = m.ok("painel");
    // Reads the file anew on each call. The fallback text stands for a missing file, so a deleted
    // save fails the comparison instead of dereferencing an empty optional.
    const auto save = [&] { return amb.ler(amb.pasta() / "save.json").value_or("<nenhum>"); };
    const std::string salvo = save();
    // Joined into the JSON below without quotes, so it stands where a number is expected.
    const std::string enorme = apoio::texto_enorme();
    // Each case gives the command, its arguments and the error text expected. Some numbers sit
    // just past an integer width: 256 doesn't fit in 8 unsigned bits, nor 65536 in 16. Well-formed
    // arguments get past the parsing and meet the command's own refusal: with no match open, slot
    // 11 is answered with the missing match, not with the slot.
    const apoio::CasoRuim casos[] = {
        {"novo_jogo", "{}", "missing required key `opts`"},
        {"novo_jogo", R"({"opts":5})", "`opts`"},
        {"novo_jogo", R"({"opts":["Ana",0]})", "`opts`"},
        {"novo_jogo", R"({"opts":{"tecnico":"Ana","clube":-1}})", "`opts`"},
        {"novo_jogo", R"({"opts":{"tecnico":"Ana","clube":2.0}})", "`opts`"},
        {"novo_jogo", R"({"opts":{"tecnico":5,"clube":0}})", "`opts`"},
        {"novo_jogo", R"({"opts":{"clube":0}})", "`opts`"},
        {"novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":"7"}})", "`opts`"},
        {"novo_jogo", R"({"opts":{"tecnico":"Ana","clube":)" + enorme + "}}", "`opts`"},
        {"novo_jogo", R"({"opts":{"tecnico":"Ana","clube":99999999}})", "clube inexistente"},
        {"carregar", "[1]", "`carregar`"},
        {"salvar", "5", "`salvar`"},
        {"clubes", "\"x\"", "`clubes`"},
        {"painel", "true", "`painel`"},
        {"avancar", "[]", "`avancar`"},
        {"partida_encerrar", "{", "`partida_encerrar`"},
        {"assistir", R"({"a":1} x)", "`assistir`"},
        {"partida_quadros", "1", "`partida_quadros`"},
        {"partida_rodar_ate", "{}", "missing required key `minuto`"},
        {"partida_rodar_ate", R"({"minuto":"1"})", "`minuto`"},
        {"partida_rodar_ate", R"({"minuto":65536})", "`minuto`"},
        {"partida_rodar_ate", R"({"minuto":-1})", "`minuto`"},
        {"partida_rodar_ate", R"({"minuto":)" + enorme + "}", "`minuto`"},
        {"partida_rodar_ate", R"({"minuto":10})", "não há partida em andamento"},
        {"partida_substituir", R"({"vaga":1})", "missing required key `banco`"},
        {"partida_substituir", R"({"vaga":256,"banco":0})", "`vaga`"},
        {"partida_substituir", R"({"vaga":1,"banco":true})", "`banco`"},
        {"partida_substituir", R"({"vaga":1,"banco":)" + enorme + "}", "`banco`"},
        {"partida_substituir", R"({"vaga":11,"banco":0})", "não há partida em andamento"},
        {"quadros", "{}", "missing required key `minuto`"},
        {"quadros", R"({"minuto":1.5})", "`minuto`"},
        {"quadros", R"({"minuto":70000})", "`minuto`"},
        {"quadros", R"({"minuto":)" + enorme + "}", "`minuto`"},
        // A number beyond float's range would be saved as null and spoil the save.
        {"mover_vaga", R"({"vaga":1,"x":1e39,"y":0.5})", "posição inválida"},
        {"mover_vaga", R"({"vaga":1,"x":0.5,"y":-1e300})", "posição inválida"},
        {"mover_vaga", R"({"vaga":1,"x":"0.5","y":0.5})", "`x`"},
        {"definir_tatica", R"({"t":{"linha":1e39,"largura":0.5,"pressao":0.5}})", "`t`"},
    };
    // Must run after the snapshots above and before the comparisons below.
    apoio::conferir_recusas(m, casos);
    EXPECT_EQ(m.ok("painel"), painel);
    EXPECT_EQ(save(), salvo);
    // An empty optional means there is no queue file: none of the calls, refused or not, created
    // one.
    EXPECT_FALSE(amb.ler(amb.fila()));
}
