#include "career/telas/carreira_view.h"

#include "career/tecnico/cartaz_do_tecnico.h"

CarreiraView carreira(const Career& career) {
    CarreiraView v;
    v.tecnico = career.tecnico;
    v.reputacao = career.reputacao_tecnico;
    v.cartaz = cartaz_do_tecnico(career);
    v.passagens.reserve(career.passagens.size());
    for (const Passagem& p : career.passagens) {
        PassagemView pv;
        pv.nome = p.nome;
        // A spell's club index always names a club of the world; a stale one shows no code.
        if (p.clube < career.clubes.size()) pv.sigla = career.clubes[p.clube].sigla;
        pv.inicio = p.inicio;
        pv.fim = p.fim;
        v.passagens.push_back(std::move(pv));
    }
    return v;
}
