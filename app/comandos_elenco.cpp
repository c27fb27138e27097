// The squad and academy screens' commands, the player card, the trophy room and a
// club's page.
#include "app/comandos_grupos.h"
#include "career/club/academia.h"
#include "career/telas/base_view_json.h"
#include "career/telas/ficha_json.h"
#include "career/telas/perfil_clube_json.h"
#include "career/telas/trofeus_json.h"

namespace {

// Absent and null both give an empty optional, leaving the choice of club to the rule that
// receives it.
std::optional<uint64_t> clube_pedido(const Contexto& ctx) {
    return ctx.args.presente("clube") ? std::optional<uint64_t>(ctx.args.inteiro("clube")) : std::nullopt;
}

// Shared ending of the three squad actions: the sentence on success, the rule's own refusal
// otherwise.
Resultado acao(std::variant<academia::AcaoNoElenco, Recusa> r) {
    return frase_ou_recusa(std::move(r), &academia::AcaoNoElenco::mensagem);
}

}  // namespace

Resultado elenco(Contexto& ctx) { return valor_ou_recusa(elenco(*ctx.carreira, clube_pedido(ctx))); }

Resultado promover(Contexto& ctx) { return acao(academia::promover(*ctx.carreira, ctx.args.inteiro("id"))); }

Resultado dispensar(Contexto& ctx) { return acao(academia::dispensar(*ctx.carreira, ctx.args.inteiro("id"))); }

Resultado aposentar(Contexto& ctx) {
    // An absent name stays distinct from an empty one: the first reaches the rule as no value, the
    // second as an empty string.
    const std::optional<std::string> nome =
        ctx.args.presente("nome") ? std::optional<std::string>(ctx.args.texto("nome")) : std::nullopt;
    return acao(academia::aposentar(*ctx.carreira, ctx.args.inteiro("id"), nome));
}

Resultado ficha(Contexto& ctx) { return valor_ou_recusa(ficha(*ctx.carreira, ctx.args.inteiro("id"))); }

// The page sends only indices it was given; any other is refused as the club page does.
Resultado trofeus(Contexto& ctx) {
    const std::optional<uint64_t> clube = clube_pedido(ctx);
    // The index is checked before the view is built, since trofeus_do_clube returns no refusal of
    // its own here. With no club given there is nothing to check.
    if (clube)
        if (auto recusa = clube_inexistente(*ctx.carreira, *clube)) return std::move(*recusa);
    return json_de(trofeus_do_clube(*ctx.carreira, clube));
}

// The club is required for this command, so it is read without the presence test clube_pedido
// makes.
Resultado perfil_clube(Contexto& ctx) { return valor_ou_recusa(perfil_clube(*ctx.carreira, ctx.args.inteiro("clube"))); }

Resultado base(Contexto& ctx) { return valor_ou_recusa(base(*ctx.carreira, clube_pedido(ctx))); }
