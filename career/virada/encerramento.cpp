#include "career/virada/encerramento.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "career/competitions/estatisticas.h"
#include "career/competitions/pontos_da_temporada.h"
#include "career/core/conferir_clube.h"
#include "career/core/invariante.h"
#include "career/dia/mundial_dias.h"
#include "career/national/copa_do_mundo.h"
#include "career/virada/aposentadorias.h"
#include "career/virada/campeoes.h"
#include "career/virada/temporada.h"
#include "career/virada/veredictos.h"
#include "career/virada/virada_do_elenco.h"
#include "career/virada/virada_financeira.h"
#include "career/virada/volta_do_mundial.h"
#include "career/world/consultas.h"
#include "career/world/geracao.h"

namespace {

using Tamanhos = std::map<DivisaoJogavel, uint64_t>;

// The clubs of each league's division, counted by the clubs' own divisions.
Tamanhos tamanhos_das_divisoes(const Career& career) {
    Tamanhos t;
    for (const Liga& l : career.ligas) t[{l.pais, l.divisao}] = 0;
    for (const Clube& c : career.clubes) {
        const auto it = t.find({c.pais, c.divisao});
        if (it != t.end()) ++it->second;
    }
    return t;
}

}  // namespace

void selecoes_da_temporada(Career& career, const Pacote* pacote, std::vector<std::string>& mensagens) {
    const Clube& seu = career.clubes[conferir_clube(career, career.clube, "fechamento: clube do usuário")];
    std::vector<std::string> linhas;
    for (const DivisaoJogavel& d : divisoes_jogaveis(pacote)) {
        const EstatisticasView v = estatisticas_de(career, d.first, d.second);
        if (v.selecao.empty()) continue;
        if (d.first == seu.pais && d.second == seu.divisao) {
            std::string texto = "Seleção da " + nome_da_divisao(pacote, d.first, d.second) + " de " +
                                std::to_string(career.temporada) + ": ";
            for (size_t i = 0; i < v.selecao.size(); ++i)
                texto += (i ? ", " : "") + v.selecao[i].nome + " (" + v.selecao[i].sigla + ")";
            linhas.push_back(std::move(texto));
        }
        for (const VagaDaSelecaoDaTemporada& vaga : v.selecao) {
            bool achou = false;
            for (Clube& c : career.clubes) {
                for (Jogador& j : c.elenco)
                    if (j.id == vaga.id) {
                        ++j.selecoes;
                        achou = true;
                        break;
                    }
                if (achou) break;
            }
        }
    }
    mensagens.insert(mensagens.end(), linhas.begin(), linhas.end());
}

std::vector<std::string> encerrar_temporada(Career& career) {
    const Pacote* pacote = pacote_do_processo();
    Fechamento f;
    f.temporada = career.temporada;
    std::vector<std::string>& m = f.mensagens;
    conferir_clube(career, career.clube, "fechamento: clube do usuário");
    // The package's rules fit the leagues: a new career is built from this run's package,
    // and a save it would not close is refused at load. So every club moves into a league
    // of its country, every division keeps its size, and the next season has the same
    // leagues.
    if (auto motivo = ligas_prontas_para_o_fechamento(career, pacote))
        invariante_quebrada("fechamento: " + motivo->texto);

    // 1. The season's best elevens.
    selecoes_da_temporada(career, pacote, m);

    // 2. The world ranking's points of the season.
    lancar_pontos_da_temporada(career, pontos_da_temporada(career, pacote));

    // 3. The season's World Cup: started when the day did not, and played to its end.
    iniciar_mundial(career);
    f.mundial_da_temporada = career.mundial && career.mundial->temporada == f.temporada;
    if (f.mundial_da_temporada)
        for (std::string& texto : jogar_o_resto_do_mundial(career)) m.push_back(std::move(texto));

    // 4. The board's reading, on the closed season's divisions.
    f.situacao = situacao_do_clube(career, career.clube);
    f.divisao = career.clubes[career.clube].divisao;
    f.meta = meta_da_diretoria(career, pacote);

    // 5. The dressing room's pending conversations are dropped.
    career.conversas.clear();

    // 6. Loans end.
    devolver_emprestimos(career, m);

    // 7 and 8. Champions, then promotion and relegation.
    const Tamanhos antes = tamanhos_das_divisoes(career);
    const DesfechoDasLigas desfecho = decidir_as_ligas(career, pacote, m);
    f.campeao = desfecho.seu_campeao;
    const Movimentos movimentos = aplicar_movimentos(career, desfecho, pacote, m);
    f.promovido = movimentos.promovido;
    f.rebaixado = movimentos.rebaixado;
    exigir(tamanhos_das_divisoes(career) == antes,
           "fechamento: uma divisão mudou de tamanho no acesso e no rebaixamento");

    // 9. Sponsorship for the next season and the closing of the season's accounts.
    virar_patrocinio_e_contas(career, m);
    // 10. Works of the computer-run clubs (their draws are keyed by the closing season).
    obras_dos_clubes_do_computador(career);
    // 11. The coach's reputation.
    reputacao_do_tecnico(career, CampanhaDoTecnico{f.situacao, f.divisao, f.campeao, f.promovido, f.rebaixado}, m);

    // 12 and 13. One pass over the clubs, then the free-agent pool's turnover.
    virada::virar_os_elencos(career, m);

    // 14. The season switch.
    career.temporada += 1;
    career.rodada = 0;
    career.etapa = Etapa::MeioDeSemana;

    // 15. Players back from the closed season's World Cup.
    if (f.mundial_da_temporada) voltar_do_mundial(career, m);

    // 16. The new season's competitions.
    montar_temporada(career);

    // 17. The board's verdict on the season.
    veredicto_da_diretoria(career, f, pacote, m);
    // 18. The season-end job offer.
    proposta_do_fim_da_temporada(career, m);
    // 19. The national-team invitation.
    convite_da_selecao(career, m);

    // 20. The history keeps a copy of the close's news.
    career.historico.insert(career.historico.end(), m.begin(), m.end());
    return std::move(m);
}
