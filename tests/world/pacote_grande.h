#pragma once
// A data package of any size, for the bound tests and the load benchmark: one playable
// country "XXX" of two divisions of four clubs, and `estrangeiros` clubs of the
// country "EST" (not playable), each with `jogadores` named players and a name padded
// to at least `tamanho_do_nome` bytes.
#include <cstddef>
#include <string>

inline std::string pacote_grande(std::size_t estrangeiros, std::size_t jogadores, std::size_t tamanho_do_nome = 0) {
    const std::string enchimento(tamanho_do_nome, 'x');
    std::string elenco = "[";
    for (std::size_t j = 0; j < jogadores; ++j) {
        if (j) elenco += ',';
        elenco += R"({"nome":"Jogador Estrangeiro","numero":)" + std::to_string(j % 100) + R"(,"posicao":")" +
                  (j % 4 == 0 ? "GOL" : j % 4 == 1 ? "ZAG" : j % 4 == 2 ? "MEI" : "ATA") +
                  R"(","idade":24,"qualidade":)" + std::to_string(40 + j % 40) + "}";
    }
    elenco += "]";
    std::string s = R"({"versao":2,"nome":"Grande","temporada":2026,"fonte":"F","paises":[)"
                    R"({"codigo":"XXX","nome":"Xis","jogavel":true,"divisoes":[)"
                    R"({"nivel":1,"nome":"Primeira","clubes":4,"caem":1},{"nivel":2,"nome":"Segunda","clubes":4,"sobem":1}]},)"
                    R"({"codigo":"EST","nome":"Estrangeiro","divisoes":[{"nivel":1,"nome":"Liga","clubes":20}]}],"clubes":[)";
    for (int nivel = 1; nivel <= 2; ++nivel)
        for (int i = 0; i < 4; ++i)
            s += R"({"nome":"Clube da Casa","sigla":"C)" + std::to_string(nivel) + std::to_string(i) +
                 R"(","pais":"XXX","divisao":)" + std::to_string(nivel) + R"(,"capacidade":10000,"reputacao":50},)";
    for (std::size_t i = 0; i < estrangeiros; ++i)
        s += R"({"nome":"Sport Club Estrangeiro )" + std::to_string(i) + enchimento + R"(","sigla":"E)" + std::to_string(i % 1000) +
             R"(","pais":"EST","divisao":1,"cidade":"Cidade","estadio":"Estádio","capacidade":)" +
             std::to_string(1000 + i % 90000) + R"(,"reputacao":)" + std::to_string(5 + i % 90) + R"(,"elenco":)" + elenco +
             "},";
    s.pop_back();
    return s + "]}";
}
