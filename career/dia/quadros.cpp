/*
 * Packs recorded match frames into the flat 16-bit list the page draws, and cuts that list by
 * minute or by what is still unsent.
 */
#include "career/dia/quadros.h"

#include <algorithm>

#include "career/core/numeros.h"

namespace {

int16_t decimetros(float metros) { return trunca<int16_t>(metros * 10.0f); }

}  // namespace

std::vector<int16_t> achatar_quadros(std::span<const sim::Frame> quadros) {
    std::vector<int16_t> v;
    v.reserve(quadros.size() * VALORES_POR_QUADRO);
    for (const sim::Frame& f : quadros) {
        v.push_back(decimetros(f.ball_x));
        v.push_back(decimetros(f.ball_y));
        for (size_t k = 0; k < 22; ++k) {
            // An absent player still takes up two values, so player k stays at offset 2 + 2k and
            // each frame keeps its 46.
            v.push_back(f.on_pitch[k] ? decimetros(f.x[k]) : FORA_DE_CAMPO);
            v.push_back(f.on_pitch[k] ? decimetros(f.y[k]) : FORA_DE_CAMPO);
        }
    }
    return v;
}

std::vector<int16_t> quadros_do_minuto(const std::vector<int16_t>& replay, uint16_t minuto) {
    const uint64_t inicio = static_cast<uint64_t>(minuto) * VALORES_POR_MINUTO;
    if (inicio >= replay.size()) return {};
    const uint64_t fim = std::min<uint64_t>(inicio + VALORES_POR_MINUTO, replay.size());
    return {replay.begin() + static_cast<std::ptrdiff_t>(inicio), replay.begin() + static_cast<std::ptrdiff_t>(fim)};
}

std::vector<int16_t> drenar_quadros(sim::Match& partida) {
    const uint64_t n = partida.frames.size();
    // The clamp keeps the subspan offset within the list. With 300 frames sent and 450 recorded,
    // 150 go out, or 6,900 values; a repeat call gives none.
    const uint64_t de = std::min(partida.frames_sent, n);
    partida.frames_sent = n;
    return achatar_quadros(std::span<const sim::Frame>(partida.frames).subspan(de));
}
