/*
 * Prices, describes and builds the next level of a club's stadium, academy or training centre.
 * obra_possivel joins two conditions, a price from custo_da_obra and no refusal from
 * estouro_da_obra; construir_obra demands it, plus enough cash, ahead of its first write. The
 * stadium's gain and price both follow its current capacity through lugares_da_obra, while the
 * other two are priced from their level.
 */
#include "career/club/obras.h"

#include <algorithm>
#include <limits>

#include "career/core/dinheiro.h"
#include "career/core/invariante.h"

namespace {

// Returns a reference into the given structure, which lets construir_obra raise the level in
// place.
uint8_t& nivel_em(Estrutura& e, Obra obra) {
    switch (obra) {
        case Obra::estadio: return e.estadio;
        case Obra::base: return e.base;
        case Obra::ct: return e.ct;
    }
    return e.estadio;
}

}  // namespace

// Indexed by the enum's value, so the rows of OBRAS must keep the order of Obra.
const DescricaoDaObra& descricao_da_obra(Obra obra) { return elemento(OBRAS, static_cast<std::size_t>(obra), "obra fora da lista"); }

std::optional<Obra> obra_do_codigo(std::string_view codigo) {
    for (const DescricaoDaObra& d : OBRAS)
        if (d.codigo == codigo) return d.obra;
    return std::nullopt;
}

uint8_t nivel_da_obra(const Estrutura& estrutura, Obra obra) {
    // nivel_em needs a structure it may modify; the copy lets a const one go through the same
    // switch.
    Estrutura copia = estrutura;
    return nivel_em(copia, obra);
}

// The minimum decides below 7,500 seats: 5,000 gain 1,500, while 20,000 gain 4,000.
uint32_t lugares_da_obra(uint32_t capacidade) { return std::max<uint32_t>(capacidade / 5u, 1500u); }

std::optional<int64_t> custo_da_obra(const Clube& clube, Obra obra) {
    const uint8_t k = nivel_da_obra(clube.estrutura, obra);
    // Past this line k is at most 4, which bounds the shifts: the academy costs 2,000,000 at level
    // 0 and 32,000,000 at level 4.
    if (k >= NIVEL_MAXIMO_DA_OBRA) return std::nullopt;
    switch (obra) {
        case Obra::estadio: return static_cast<int64_t>(lugares_da_obra(clube.estadio)) * 2'600;
        case Obra::base: return int64_t{2'000'000} << k;
        case Obra::ct: return int64_t{3'000'000} << k;
    }
    return std::nullopt;
}

std::string efeito_da_obra(const Clube& clube, Obra obra) {
    const uint32_t k = nivel_da_obra(clube.estrutura, obra);
    switch (obra) {
        case Obra::estadio: {
            // Held in 64 bits so that the capacity after the work, summed for the text, cannot
            // wrap at 32.
            const uint64_t s = lugares_da_obra(clube.estadio);
            // Appended, not added up: GCC 12 at -O3 misreports "literal" + string as overlapping.
            return std::string("+")
                .append(std::to_string(s))
                .append(" lugares (de ")
                .append(std::to_string(clube.estadio))
                .append(" para ")
                .append(std::to_string(clube.estadio + s))
                .append(")");
        }
        case Obra::base: {
            // Both figures stop at 100: reputation 90 at level 3 reads 100 for the next level (102
            // before the cap) and 99 for today.
            const uint32_t depois = std::min<uint32_t>(clube.reputacao + 3u * (k + 1u), 100u);
            const uint32_t hoje = std::min<uint32_t>(clube.reputacao + 3u * k, 100u);
            return "peneira como um clube de reputação " + std::to_string(depois) + " (hoje " +
                   std::to_string(hoje) + ")";
        }
        case Obra::ct:
            return "evolução " + std::to_string(5u * (k + 1u)) + "% mais rápida (hoje " + std::to_string(5u * k) +
                   "%)";
    }
    return {};
}

std::optional<Recusa> estouro_da_obra(const Clube& clube, Obra obra) {
    const std::optional<int64_t> custo = custo_da_obra(clube, obra);
    if (!custo) return std::nullopt;
    // Compared against the room left, because adding the seats first could wrap and pass the test.
    if (obra == Obra::estadio &&
        lugares_da_obra(clube.estadio) > std::numeric_limits<uint32_t>::max() - clube.estadio)
        return Recusa{"o estádio já não comporta mais lugares"};
    if (clube.balanco.obras > std::numeric_limits<int64_t>::max() - *custo)
        return Recusa{"a obra estouraria as contas do clube"};
    return std::nullopt;
}

bool obra_possivel(const Clube& clube, Obra obra) {
    return custo_da_obra(clube, obra).has_value() && !estouro_da_obra(clube, obra);
}

int64_t construir_obra(Clube& clube, Obra obra) {
    exigir(obra_possivel(clube, obra), "obra construída sem ser possível");
    // Priced before any change, since the price depends on the capacity and the level that the
    // lines below raise.
    const int64_t custo = *custo_da_obra(clube, obra);
    exigir(clube.caixa >= custo, "obra construída sem caixa para ela");
    if (obra == Obra::estadio) clube.estadio += lugares_da_obra(clube.estadio);
    clube.caixa = subtrair_dinheiro(clube.caixa, custo);
    clube.balanco.obras = somar_dinheiro(clube.balanco.obras, custo);
    nivel_em(clube.estrutura, obra) += 1;
    return custo;
}
