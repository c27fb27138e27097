#pragma once
// A player's thirteen attributes, each a 32-bit float on a 0 to 100 scale.
// Shared by the career and the match engine.

struct A {
    float pac = 0.0f;   // Velocidade
    float ace = 0.0f;   // Aceleração
    float agi = 0.0f;   // Agilidade
    float est = 0.0f;   // Fôlego
    float fis = 0.0f;   // Físico
    float pas = 0.0f;   // Passe
    float fin = 0.0f;   // Finalização
    float dri = 0.0f;   // Drible
    float def = 0.0f;   // Marcação
    float vis = 0.0f;   // Visão de jogo
    float pos = 0.0f;   // Posicionamento
    float dec = 0.0f;   // Decisão
    float ref_ = 0.0f;  // Reflexos

    bool operator==(const A&) const = default;
};
