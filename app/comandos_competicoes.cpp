// The competition screens: tables and play-offs, state championships, national and
// continental cups, rankings, season statistics and the calendar. All read-only views:
// a championship that does not exist is an empty answer, never a refusal.
#include "app/comandos_grupos.h"
#include "career/competitions/vistas_json.h"

namespace {

// What the page shows when it sends no count.
constexpr uint64_t RANKING_PADRAO = 20;

template <class T>
Resultado vista_ou_nulo(std::optional<T> v) {
    if (!v) return json_nulo();
    return json_de(std::move(*v));
}

std::optional<uint8_t> divisao(const Contexto& ctx) {
    if (!ctx.args.presente("divisao")) return std::nullopt;
    return static_cast<uint8_t>(ctx.args.inteiro("divisao"));
}

// A division view: a country counts only together with a level; alone it is ignored
// and the user's own country is shown.
template <class De, class DoUsuario>
Resultado da_divisao(const Contexto& ctx, De de, DoUsuario do_usuario) {
    const auto nivel = divisao(ctx);
    if (nivel && ctx.args.presente("pais")) return json_de(de(*ctx.carreira, ctx.args.texto("pais"), *nivel));
    return json_de(do_usuario(*ctx.carreira, nivel));
}

}  // namespace

Resultado campeonatos(Contexto& ctx) { return json_de(campeonatos(*ctx.carreira)); }

Resultado tabela_da_divisao(Contexto& ctx) {
    return da_divisao(
        ctx, [](const Career& c, const std::string& p, uint8_t d) { return tabela_de(c, p, d); },
        [](const Career& c, std::optional<uint8_t> d) { return tabela(c, d); });
}

Resultado mata_mata(Contexto& ctx) {
    return da_divisao(
        ctx, [](const Career& c, const std::string& p, uint8_t d) { return mata_mata_de(c, p, d); },
        [](const Career& c, std::optional<uint8_t> d) { return mata_mata(c, d); });
}

Resultado estatisticas(Contexto& ctx) {
    return da_divisao(
        ctx, [](const Career& c, const std::string& p, uint8_t d) { return estatisticas_de(c, p, d); },
        [](const Career& c, std::optional<uint8_t> d) { return estatisticas(c, d); });
}

Resultado estadual(Contexto& ctx) { return vista_ou_nulo(estadual_do_usuario(*ctx.carreira)); }

Resultado estadual_de(Contexto& ctx) {
    return vista_ou_nulo(estadual_de(*ctx.carreira, ctx.args.texto("pais"), ctx.args.texto("uf")));
}

Resultado copa_nacional(Contexto& ctx) {
    if (!ctx.args.presente("pais")) return vista_ou_nulo(copa_do_usuario(*ctx.carreira));
    return vista_ou_nulo(copa_de(*ctx.carreira, ctx.args.texto("pais")));
}

// Each cup as an array [country, name, the user's country], not as an object.
Resultado copas_disponiveis(Contexto& ctx) {
    return [lista = copas_disponiveis(*ctx.carreira)] {
        std::string s = "[";
        for (const CopaDisponivel& c : lista) {
            if (s.size() > 1) s += ',';
            s += '[';
            json::escrever(s, c.pais);
            s += ',';
            json::escrever(s, c.nome);
            s += ',';
            json::escrever(s, c.minha);
            s += ']';
        }
        return s + "]";
    };
}

Resultado continentais(Contexto& ctx) { return json_de(continentais(*ctx.carreira)); }

Resultado rankings(Contexto& ctx) {
    const uint64_t quantos = ctx.args.presente("quantos") ? ctx.args.inteiro("quantos") : RANKING_PADRAO;
    return json_de(rankings(*ctx.carreira, quantos));
}

Resultado calendario(Contexto& ctx) { return json_de(calendario(*ctx.carreira)); }
