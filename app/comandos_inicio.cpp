// The start screen's commands: whether a save exists, the package credits and the start lists.
#include "app/comandos_grupos.h"

#include "app/nuvem.h"
#include "career/telas/clube_resumo_json.h"
#include "career/virada/novo_jogo_json.h"
#include "career/telas/painel.h"
#include "career/telas/painel_json.h"
#include "career/save/save.h"
#include "career/virada/campeoes.h"
#include "career/virada/novo_jogo.h"
#include "career/world/consultas.h"
#include "career/world/pacote.h"

Resultado tem_save(Contexto&) { return json_booleano(existe_save()); }

Resultado creditos_base(Contexto&) { return json_frase(creditos_do_pacote()); }

Resultado listar_paises(Contexto&) { return json_de(resumo_dos_paises()); }

Resultado listar_paises_do_mundo(Contexto&) { return json_de(paises_do_mundo()); }

Resultado listar_clubes(Contexto&) { return json_de(clubes_iniciais()); }

namespace {

// Puts a fully built career in place of the running one; App is held only for the swap.
void trocar_carreira(App& app, Career nova) {
    std::lock_guard trava(app.trava);
    app.carreira = std::move(nova);
}

}  // namespace

Resultado novo_jogo(Contexto& ctx) {
    auto opcoes = json::ler_documento<NewGameOptions>(ctx.args.bruto("opts"));
    if (!opcoes) return Recusa{opcoes.erro()};
    auto feita = novo_jogo_no_mundo_inicial(*opcoes);
    if (auto* recusa = std::get_if<Recusa>(&feita)) return std::move(*recusa);
    Career& nova = std::get<Career>(feita);
    PainelView vista = painel(nova);
    const CarreiraIniciada evento{nova.seed, vista.tecnico, vista.clube_nome, vista.pais, vista.divisao,
                                  vista.temporada};
    trocar_carreira(*ctx.app, std::move(nova));
    evento_carreira_iniciada(*ctx.instalado, evento);
    return json_de(std::move(vista));
}

Resultado carregar(Contexto& ctx) {
    auto lida = ler_save();
    if (auto* recusa = std::get_if<std::string>(&lida)) return Recusa{std::move(*recusa)};
    Career& carreira = std::get<Career>(lida);
    // A sound save that this run's package would not close was made with another
    // package: the player is told how to go on, and the file stays as it is. When the
    // data folder's base.json gave no package, the package in play is not the one there,
    // and the reason says what to mend. The package is read once a run, so whatever the
    // player changes in the folder counts only once the game is opened again.
    if (auto motivo = ligas_prontas_para_o_fechamento(carreira, pacote_do_processo())) {
        std::string texto = "este save foi feito com outro pacote de dados: " + motivo->texto;
        if (const auto& recusa = recusa_do_base_json())
            texto += "; o base.json da pasta de dados foi recusado e ficou de fora (" + recusa->texto +
                     "); conserte o base.json ou volte o pacote anterior";
        else
            texto += "; volte o pacote anterior";
        texto += " e abra o jogo de novo para continuar, pois o pacote de dados só é lido quando o jogo abre";
        return Recusa{std::move(texto)};
    }
    PainelView vista = painel(carreira);
    trocar_carreira(*ctx.app, std::move(carreira));
    return json_de(std::move(vista));
}

Resultado salvar(Contexto& ctx) {
    if (auto erro = salvar_carreira(*ctx.carreira)) return Recusa{std::move(*erro)};
    return json_nulo();
}

Resultado clubes(Contexto& ctx) {
    std::vector<ClubeResumo> lista;
    lista.reserve(ctx.carreira->clubes.size());
    for (const Clube& c : ctx.carreira->clubes) lista.push_back(resumir_clube(c));
    return json_de(std::move(lista));
}
