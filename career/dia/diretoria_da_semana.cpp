#include <algorithm>

#include "career/club/diretoria.h"
#include "career/competitions/liga.h"
#include "career/core/invariante.h"
#include "career/dia/semana.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/tecnico/demissao.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "career/tecnico/propostas_de_emprego.h"

namespace {

// The line of a band change, or nothing when the band is the one last announced.
std::optional<std::string> linha_do_clima(uint8_t novo, uint8_t avisado, const std::string& clube, uint64_t alvo,
                                          uint64_t posicao) {
    if (novo == avisado) return std::nullopt;
    std::string l;
    if (novo > avisado) {
        if (novo == 1) l.append("A diretoria do ").append(clube).append(" deixou de comemorar a campanha.");
        if (novo == 2) {
            l.append("A diretoria do ").append(clube).append(" cobrou publicamente a campanha: a meta é o ");
            l.append(std::to_string(alvo)).append("º lugar, e você está em ").append(std::to_string(posicao)).append("º.");
        }
        if (novo >= 3) l.append("O seu cargo no ").append(clube).append(" está por um fio: a diretoria já discute substituto.");
    } else if (novo == 0) {
        l.append("A diretoria do ").append(clube).append(" voltou a respaldar o seu trabalho.");
    } else {
        l.append("A pressão da diretoria do ").append(clube).append(" aliviou.");
    }
    return l;
}

// The board after the round: the patience moves once six games are played, by how far the
// club stands from its target (a club above it gains half as fast); at zero the coach is
// dismissed, else a change of band is told once.
void paciencia_da_rodada(Career& career, std::vector<std::string>& noticias) {
    const Meta meta = meta_da_diretoria(career);
    const SituacaoDoClube s = situacao_do_clube(career, career.clube);
    float delta = 0.0f;
    if (s.jogos >= 6 && s.clubes > 0) {
        const int64_t distancia = static_cast<int64_t>(meta.alvo) - static_cast<int64_t>(s.posicao);
        delta = 14.0f * static_cast<float>(distancia) / static_cast<float>(s.clubes);
        if (delta >= 0.0f) delta = delta * 0.5f;
    }
    career.paciencia = std::clamp(career.paciencia + delta, 0.0f, 100.0f);
    if (career.paciencia <= 0.0f) {
        std::string motivo = std::to_string(s.posicao);
        motivo.append("º lugar com a diretoria cobrando o ").append(std::to_string(meta.alvo)).append("º");
        std::vector<std::string> linhas;
        demitir(career, motivo, career.temporada, linhas);
        for (std::string& l : linhas) {
            career.historico.push_back(l);
            noticias.push_back(std::move(l));
        }
        return;
    }
    const uint8_t clima = diretoria::clima(career.paciencia);
    if (auto linha = linha_do_clima(clima, career.clima_avisado, career.clubes[career.clube].nome, meta.alvo,
                                    s.posicao)) {
        career.historico.push_back(*linha);
        noticias.push_back(std::move(*linha));
        career.clima_avisado = clima;
    }
}

// An offer left unanswered up to its moment is withdrawn, and the next waits 8 rounds.
void proposta_que_caduca(Career& career, std::vector<std::string>& noticias) {
    if (!career.proposta || career.momento() < career.proposta->expira_em) return;
    std::string linha = elemento(career.clubes, career.proposta->clube, "clube fora da lista").nome;
    career.proposta.reset();
    career.sondagem_liberada_em = career.momento() + RODADAS_SEM_SONDAGEM;
    linha.append(" cansou de esperar e foi procurar outro técnico.");
    noticias.push_back(std::move(linha));
}

}  // namespace

void diretoria_da_semana(Career& career, std::vector<std::string>& noticias) {
    if (career.demissao) return;
    paciencia_da_rodada(career, noticias);
    if (career.demissao) return;
    proposta_que_caduca(career, noticias);
    const float chance = chance_de_proposta_na_rodada(cartaz_do_tecnico(career));
    if (auto texto = gerar_proposta(career, chance, MARCA_DA_RODADA)) noticias.push_back(std::move(texto->texto));
}
