#include "career/club/passagem.h"

#include "career/core/lib.h"

void abrir_passagem(Career& career) {
    career.passagens.push_back(
        Passagem{career.clube, career.clubes.at(career.clube).nome, career.temporada, std::nullopt});
}

std::optional<uint32_t> ano_do_titulo(std::string_view titulo) {
    const auto espaco = titulo.rfind(' ');
    if (espaco == std::string_view::npos) return std::nullopt;
    const std::string_view numero = titulo.substr(espaco + 1);
    // Nine digits at most: a longer one is no season and would overflow.
    if (numero.empty() || numero.size() > 9) return std::nullopt;
    uint32_t ano = 0;
    for (char ch : numero) {
        if (ch < '0' || ch > '9') return std::nullopt;
        ano = ano * 10u + static_cast<uint32_t>(ch - '0');
    }
    return ano;
}
