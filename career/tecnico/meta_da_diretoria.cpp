/*
 * Turns the reputation rank of the coach's club into a target place, a kind of objective and a
 * sentence for the page. The places going up and down come from the package's division or, failing
 * that, from a table by level; meta_para then applies the rule to plain numbers, without touching
 * the career. The dashboard card compares that target with the club's current place and adds the
 * board's mood. Nothing is stored, so each call reflects the career as it stands.
 */
#include "career/tecnico/meta_da_diretoria.h"

#include <algorithm>

#include "career/club/diretoria.h"
#include "career/competitions/liga.h"
#include "career/core/invariante.h"
#include "career/world/consultas.h"

namespace {

struct Vagas {
    uint64_t sobem = 0;
    uint64_t caem = 0;
};

// Without the division in a package, by level: 1 (0 up, 4 down), 2 (4, 4), 3 (4, 2), 4 (2, 0).
Vagas vagas_por_nivel(uint8_t nivel) {
    switch (nivel) {
        case 1: return {0, 4};
        case 2: return {4, 4};
        case 3: return {4, 2};
        case 4: return {2, 0};
        default: return {0, 0};
    }
}

// The package wins when it lists both the country and the level, even if its counts are 0. A
// country without that level ends the search and falls back to the built-in table, as does an
// unknown country.
Vagas vagas_da_divisao(const Pacote* pacote, std::string_view pais, uint8_t nivel) {
    if (pacote)
        for (const PaisPacote& p : pacote->paises) {
            if (p.codigo != pais) continue;
            for (const DivisaoPacote& d : p.divisoes)
                if (d.nivel == nivel) return {d.sobem, d.caem};
            break;
        }
    return vagas_por_nivel(nivel);
}

}  // namespace

const char* nome_do_tipo(TipoDeMeta tipo) {
    switch (tipo) {
        case TipoDeMeta::titulo: return "titulo";
        case TipoDeMeta::acesso: return "acesso";
        case TipoDeMeta::metade: return "metade";
        case TipoDeMeta::permanencia: return "permanencia";
    }
    // Reached only by a value outside the four enumerators, which the uint8_t underlying type can
    // hold.
    return "metade";
}

Meta meta_para(std::string_view divisao, uint64_t posto, uint64_t clubes, uint64_t sobem, uint64_t caem) {
    // The last place that stays up; the comparison keeps the unsigned subtraction from wrapping
    // when caem exceeds clubes.
    const uint64_t ficam = clubes > caem ? clubes - caem : 0;
    Meta m;
    // Allows three places below the rank, but not beyond the last place that stays up. With 20
    // clubs and 4 going down, rank 10 gives 13 and rank 15 gives 16, not 18. The inner max keeps
    // the target at 1 when ficam is 0.
    m.alvo = std::min(std::max<uint64_t>(ficam, 1), posto + 3);
    // The order of these tests decides the kind. A club already ranked inside the promotion places
    // is held to the last of them: rank 2 with 4 going up gets target 4, not 5.
    if (sobem > 0 && posto <= sobem) {
        m.tipo = TipoDeMeta::acesso;
        m.alvo = sobem;
    } else if (sobem > 0 && m.alvo <= sobem) {
        // Since posto is above sobem here, this needs a division so small that ficam capped the
        // target.
        m.tipo = TipoDeMeta::acesso;
    } else if (m.alvo <= 4) {
        m.tipo = TipoDeMeta::titulo;
    } else if (caem > 0 && posto + 3 >= ficam) {
        // Uses the uncapped posto + 3: with ficam at 16, rank 13 already means staying up, while
        // rank 12 gets a top-half style target of 15.
        m.tipo = TipoDeMeta::permanencia;
    } else {
        m.tipo = TipoDeMeta::metade;
    }
    const std::string alvo = std::to_string(m.alvo);
    std::string t;
    switch (m.tipo) {
        case TipoDeMeta::titulo:
            t.append("Brigar pelo título da ").append(divisao).append(": um ano fora dos ").append(alvo);
            t.append(" primeiros não seria aceito.");
            break;
        case TipoDeMeta::acesso:
            t.append("Subir de divisão: a diretoria cobra o acesso, e não aceita nada abaixo do ").append(alvo);
            t.append("º lugar da ").append(divisao).append(".");
            break;
        case TipoDeMeta::permanencia:
            t.append("Continuar na ").append(divisao).append(": a diretoria quer o rebaixamento longe — ");
            t.append(alvo).append("º lugar ou melhor.");
            break;
        case TipoDeMeta::metade:
            t.append("Terminar entre os ").append(alvo).append(" primeiros da ").append(divisao).append(".");
            break;
    }
    m.texto = std::move(t);
    return m;
}

Meta meta_da_diretoria(const Career& career) { return meta_da_diretoria(career, pacote_do_processo()); }

Meta meta_da_diretoria(const Career& career, const Pacote* pacote) {
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const Vagas v = vagas_da_divisao(pacote, clube.pais, clube.divisao);
    const auto [posto, clubes] = posicao_por_reputacao(career.clubes, career.clube);
    return meta_para(nome_da_divisao(pacote, clube.pais, clube.divisao), posto, clubes, v.sobem, v.caem);
}

Diretoria cartao_da_diretoria(const Career& career) {
    const Meta meta = meta_da_diretoria(career);
    const SituacaoDoClube s = situacao_do_clube(career, career.clube);
    Diretoria d;
    d.meta = meta.texto;
    d.tipo = nome_do_tipo(meta.tipo);
    d.alvo = meta.alvo;
    d.posicao = s.jogos >= 1 ? s.posicao : s.posicao_esperada;
    // Places count downwards, so a larger number is worse: place 7 against target 4 gives 3. The
    // test also prevents unsigned wrap when the club is ahead.
    d.atrasado = d.posicao > d.alvo ? d.posicao - d.alvo : 0;
    d.julgando = s.jogos >= 6;
    d.clima = diretoria::clima(career.paciencia);
    // Read from the clima just computed, so the number and its text agree.
    d.leitura = leitura_do_clima(d.clima);
    return d;
}
