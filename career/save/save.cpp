#include "career/save/save.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unordered_map>
#include <sys/stat.h>
#include <unistd.h>

#include "career/club/escalacao.h"
#include "career/club/passagem.h"
#include "career/competitions/calendario.h"
#include "career/club/diretoria.h"
#include "career/world/geracao.h"
#include "career/core/modelo.h"
#include "career/core/sais.h"
#include "career/core/texto.h"
#include "career/world/continentais.h"
#include "career/world/mundo.h"
#include "career/world/pacote.h"
#include "career/world/pasta.h"
#include "career/club/patrocinio.h"
#include "career/save/passos_da_atualizacao.h"
#include "career/save/registros_carreira.h"

namespace {

// Player ids stay far below the 64-bit limit, so that the next free id and every id
// handed out after it never wrap to 0.
constexpr uint64_t LIMITE_DE_IDS = uint64_t{1} << 40;

// A moment is season × 100 + round: a round must stay below 100.
constexpr uint64_t RODADAS_DE_UM_MOMENTO = 100;

// A player's attributes, his morale and his fitness are on a 0 to 100 scale.
constexpr float ATRIBUTO_MAXIMO = 100.0f;
constexpr uint8_t ESCALA_MAXIMA = 100;

// A tournament's groups are drawn from four pots: four sides a group.
constexpr uint64_t CLUBES_POR_GRUPO = 4;

// The World Cup draws its 32 national teams (national/copa_do_mundo.h, which the save
// does not reach) into groups of four.
constexpr uint64_t GRUPOS_DA_COPA_DO_MUNDO = 32 / CLUBES_POR_GRUPO;

// The most groups any tournament of the world draws: the largest continental
// competition, or the World Cup.
constexpr uint64_t MAXIMO_DE_GRUPOS = [] {
    uint64_t n = GRUPOS_DA_COPA_DO_MUNDO;
    for (const CompeticaoContinental& c : COMPETICOES_CONTINENTAIS) n = std::max<uint64_t>(n, c.grupos);
    return n;
}();

// A conversation's wording is drawn as the whole part of 8 × u.
constexpr uint64_t VARIANTES_DE_CONVERSA = 8;

// An eleven: the automatic choice fills the formation's eleven slots, the coach's
// line-up must have exactly eleven.
constexpr uint64_t TITULARES_DE_UMA_ESCALACAO = 11;

// A float as a person writes it: "110", "-0.5".
std::string numero(float x) {
    char s[32];
    std::snprintf(s, sizeof s, "%g", static_cast<double>(x));
    return s;
}

std::string divisao_de(const std::string& pais, uint8_t divisao) {
    return "a liga " + pais + ", divisão " + std::to_string(divisao);
}


// ---------------------------------------------------------------- finite floats

template <class T>
struct eh_vetor : std::false_type {};
template <class T, class A>
struct eh_vetor<std::vector<T, A>> : std::true_type {};
template <class T>
struct eh_opcional : std::false_type {};
template <class T>
struct eh_opcional<std::optional<T>> : std::true_type {};
template <class T>
struct eh_par : std::false_type {};
template <class A, class B>
struct eh_par<std::pair<A, B>> : std::true_type {};

// Puts `passo` in front of the path found below it: "elenco" + "[2].nome".
void antepor(std::string& caminho, const std::string& passo) {
    caminho = passo + (caminho.empty() || caminho.front() == '[' ? "" : ".") + caminho;
}

// Whether a written value holds a float that is not finite; `caminho` then names it by
// its keys and list positions. Walks the same field tables as the writer.
template <class T>
bool nao_finito(const T& v, std::string& caminho) {
    if constexpr (std::is_same_v<T, float>) {
        return !std::isfinite(v);
    } else if constexpr (json::registro<T>) {
        bool achou = false;
        std::apply(
            [&](const auto&... campo) {
                ((achou = achou || (campo.escrito && nao_finito(v.*(campo.membro), caminho) &&
                                    (antepor(caminho, std::string(campo.chave)), true))),
                 ...);
            },
            json::Registro<T>::campos);
        return achou;
    } else if constexpr (eh_vetor<T>::value) {
        if constexpr (!std::is_same_v<typename T::value_type, bool>) {
            for (size_t i = 0; i < v.size(); ++i)
                if (nao_finito(v[i], caminho)) {
                    antepor(caminho, "[" + std::to_string(i) + "]");
                    return true;
                }
        }
        return false;
    } else if constexpr (eh_opcional<T>::value) {
        return v && nao_finito(*v, caminho);
    } else if constexpr (eh_par<T>::value) {
        if (nao_finito(v.first, caminho)) return antepor(caminho, "[0]"), true;
        if (nao_finito(v.second, caminho)) return antepor(caminho, "[1]"), true;
        return false;
    } else {
        return false;
    }
}

// The first float of the career that is not finite, named by its path.
std::optional<std::string> primeiro_nao_finito(const Career& c) {
    std::string caminho;
    if (!nao_finito(c, caminho)) return std::nullopt;
    return caminho;
}

// ---------------------------------------------------------------- indices

// Every index stored in a career checked against the list it points into; the first
// one outside gives the refusal.
class Verificacao {
public:
    explicit Verificacao(const Career& c) : c_(c), clubes_(c.clubes.size()) {}

    std::optional<std::string> erro;

    void clube(uint64_t i, const std::string& onde) {
        if (!erro && i >= clubes_)
            falhar(onde + " aponta para o clube " + std::to_string(i) + ", mas a lista tem " +
                   contagem(clubes_, "clube", "clubes"));
    }

    // A league's, group's or championship's sides; n is the size of the list that
    // they index (the clubs, or the World Cup's national teams).
    template <class F>
    void liga(const Liga& l, const std::string& onde, F&& lado) {
        for (uint64_t i : l.clubes) lado(i, onde);
        for (uint64_t i : l.classificados) lado(i, onde);
        for (const auto& rodada : l.rodadas)
            for (const Partida& p : rodada) {
                lado(p.mandante, onde);
                lado(p.visitante, onde);
            }
        for (const FaseAcesso& f : l.mata_mata) jogos(f.jogos, onde, lado);
    }

    template <class F>
    void jogos(const std::vector<JogoCopa>& js, const std::string& onde, F&& lado) {
        for (const JogoCopa& j : js) {
            lado(j.mandante, onde);
            lado(j.visitante, onde);
        }
    }

    template <class F>
    void torneio(const Torneio& t, const std::string& onde, F&& lado) {
        for (const Grupo& g : t.grupos) liga(g.tabela, onde + ", grupo " + g.nome, lado);
        for (const Fase& f : t.eliminatorias) jogos(f.jogos, onde + ", fase " + f.nome, lado);
        for (uint64_t i : t.semente) lado(i, onde);
        // One date for every group matchday and every knockout phase.
        uint64_t dias = 0;
        for (const Grupo& g : t.grupos) dias = std::max<uint64_t>(dias, g.tabela.rodadas.size());
        const uint64_t etapas = dias + t.eliminatorias.size();
        if (t.datas.size() < etapas)
            falhar(onde + " tem " + contagem(t.datas.size(), "data", "datas") + " para " +
                   contagem(etapas, "etapa", "etapas"));
        for (uint64_t d : t.datas) rodada_de_um_momento(d, onde);
    }

    void copa(const Copa& cp, const std::string& onde) {
        auto lado = [this](uint64_t i, const std::string& o) { clube(i, o); };
        for (uint64_t i : cp.entram_na_segunda) clube(i, onde);
        for (const copa::Fase& f : cp.fases) {
            jogos(f.jogos, onde + ", fase " + f.nome, lado);
            rodada_de_um_momento(f.rodada, onde + ", fase " + f.nome + ",");
        }
    }

    void jogadores(const std::vector<Jogador>& js) {
        for (const Jogador& j : js)
            if (j.emprestimo) clube(j.emprestimo->dono, "o empréstimo de " + j.nome + " (id " + std::to_string(j.id) + ")");
    }

    void tudo() {
        const auto lado = [this](uint64_t i, const std::string& o) { clube(i, o); };
        clube(c_.clube, "o clube do técnico");
        for (uint64_t k = 0; k < c_.clubes.size() && !erro; ++k) {
            const Clube& cl = c_.clubes[k];
            if (cl.id != k)
                falhar("o clube " + cl.nome + " está na posição " + std::to_string(k) + " da lista, mas tem o id " +
                       std::to_string(cl.id));
            jogadores(cl.elenco);
            jogadores(cl.base);
        }
        jogadores(c_.livres);
        for (const Liga& l : c_.ligas) liga(l, "a liga " + l.pais + ", divisão " + std::to_string(l.divisao), lado);
        for (const Copa& cp : c_.copas) copa(cp, "a copa " + cp.pais + " " + std::to_string(cp.temporada));
        if (c_.copa) copa(*c_.copa, "a copa antiga");
        for (const Torneio& t : c_.continentais) torneio(t, "o torneio " + t.codigo, lado);
        for (const Estadual& e : c_.estaduais) liga(e.tabela, "o estadual " + e.uf, lado);
        if (c_.proposta) clube(c_.proposta->clube, "a proposta de emprego");
        if (c_.demissao) {
            clube(c_.demissao->clube, "a demissão");
            for (uint64_t i : c_.demissao->opcoes) clube(i, "as opções da demissão");
        }
        for (const Passagem& p : c_.passagens) clube(p.clube, "a passagem pelo " + p.nome);
        if (c_.mundial) mundial(*c_.mundial);
        rodadas();
        faixas();
        ids_de_jogadores();
        if (!erro) divisoes();
        if (!erro) valores();
    }

private:
    void falhar(std::string texto) {
        if (!erro) erro = PREFIXO_DE_SAVE_INVALIDO + std::move(texto);
    }

    void rodada_de_um_momento(uint64_t r, const std::string& onde) {
        if (!erro && r >= RODADAS_DE_UM_MOMENTO)
            falhar(onde + " está na rodada " + std::to_string(r) + ", mas uma temporada tem no máximo " +
                   std::to_string(RODADAS_DE_UM_MOMENTO) + " rodadas");
    }

    // The season's rounds: every league's rounds and its play-off phases after them.
    void rodadas() {
        const uint64_t total = rodadas_da_temporada(c_);
        const auto alem = [&](uint64_t r, const std::string& onde) {
            falhar(onde + " está na rodada " + std::to_string(r) + ", mas a temporada tem " +
                   contagem(total, "rodada", "rodadas"));
        };
        // At the season's end the career waits on the round after the last one.
        if (c_.rodada > total) alem(c_.rodada, "a carreira");
        for (const Liga& l : c_.ligas)
            for (const FaseAcesso& f : l.mata_mata)
                if (f.rodada >= total)
                    alem(f.rodada, "a liga " + l.pais + ", divisão " + std::to_string(l.divisao) + ", fase " + f.nome + ",");
    }

    void faixas() {
        if (c_.clima_avisado > 3)
            falhar("o aviso da diretoria está na faixa " + std::to_string(c_.clima_avisado) +
                   ", mas as faixas vão de 0 a 3");
        for (const Clube& cl : c_.clubes) {
            const std::pair<uint8_t, const char*> obras[] = {
                {cl.estrutura.base, "das categorias de base"},
                {cl.estrutura.ct, "do centro de treinamento"},
                {cl.estrutura.estadio, "do estádio"},
            };
            for (const auto& [nivel, obra] : obras)
                if (nivel > 5)
                    falhar(std::string("a obra ") + obra + " do " + cl.nome + " está no nível " +
                           std::to_string(nivel) + ", mas os níveis vão de 0 a 5");
        }
    }

    // Every player of the world has his own id, below the limit.
    void ids_de_jogadores() {
        std::unordered_map<uint64_t, const Jogador*> vistos;
        const auto ver = [&](const std::vector<Jogador>& js) {
            for (const Jogador& j : js) {
                if (erro) return;
                if (j.id >= LIMITE_DE_IDS) {
                    falhar("o id " + std::to_string(j.id) + " de " + j.nome + " passa do limite de ids de jogador");
                    return;
                }
                const auto [onde, novo] = vistos.emplace(j.id, &j);
                if (!novo)
                    falhar(onde->second->nome + " e " + j.nome + " têm o mesmo id " + std::to_string(j.id));
            }
        };
        for (const Clube& cl : c_.clubes) {
            ver(cl.elenco);
            ver(cl.base);
        }
        ver(c_.livres);
        if (c_.proximo_id >= LIMITE_DE_IDS)
            falhar("o próximo id de jogador, " + std::to_string(c_.proximo_id) + ", passa do limite de ids de jogador");
    }

    // The close promotes and relegates by the leagues' tables and counts each division by
    // its clubs' own divisions: both must say the same, or a division changes size.
    void divisoes() {
        std::map<std::pair<std::string, uint8_t>, const Liga*> liga_da_divisao;
        for (const Liga& l : c_.ligas) {
            const auto [onde, nova] = liga_da_divisao.emplace(std::pair{l.pais, l.divisao}, &l);
            if (!nova) return falhar(divisao_de(l.pais, l.divisao) + " aparece duas vezes");
        }
        for (const Liga& l : c_.ligas) {
            const std::string liga = divisao_de(l.pais, l.divisao);
            std::vector<bool> listado(clubes_, false);
            for (uint64_t i : l.clubes) {
                const Clube& cl = c_.clubes[i];
                if (listado[i]) return falhar(liga + " lista o clube " + cl.nome + " duas vezes");
                listado[i] = true;
                if (cl.pais != l.pais || cl.divisao != l.divisao)
                    return falhar(liga + " lista o clube " + cl.nome + ", mas ele está na divisão " +
                                  std::to_string(cl.divisao) + " de " + cl.pais);
            }
            // The play-off's clubs come from the league and go up from it.
            const auto da_liga = [&](uint64_t i, const std::string& onde) {
                if (!erro && !listado[i])
                    falhar(onde + " tem o clube " + c_.clubes[i].nome + ", que não joga essa liga");
            };
            for (uint64_t i : l.classificados) da_liga(i, liga + ", nos classificados do acesso,");
            for (const FaseAcesso& f : l.mata_mata) jogos(f.jogos, liga + ", fase " + f.nome + ",", da_liga);
            if (erro) return;
            // Its two finalists go up: one club on both sides would go up once for two.
            std::vector<bool> classificado(clubes_, false);
            for (uint64_t i : l.classificados) {
                if (classificado[i])
                    return falhar(liga + " tem o clube " + c_.clubes[i].nome + " duas vezes nos classificados do acesso");
                classificado[i] = true;
            }
            for (const FaseAcesso& f : l.mata_mata)
                for (const JogoCopa& j : f.jogos)
                    if (j.mandante == j.visitante)
                        return falhar(liga + ", fase " + f.nome + ", põe o clube " + c_.clubes[j.mandante].nome +
                                      " contra ele mesmo");
        }
        for (const Clube& cl : c_.clubes) {
            const auto it = liga_da_divisao.find({cl.pais, cl.divisao});
            if (it == liga_da_divisao.end()) continue;
            const std::vector<uint64_t>& lista = it->second->clubes;
            if (std::find(lista.begin(), lista.end(), cl.id) == lista.end())
                return falhar("o clube " + cl.nome + " está na divisão " + std::to_string(cl.divisao) + " de " +
                              cl.pais + ", mas " + divisao_de(cl.pais, cl.divisao) + " não o lista");
        }
        // A round robin pairs every club each round.
        for (const Liga& l : c_.ligas)
            if (l.clubes.size() % 2 != 0)
                return falhar(divisao_de(l.pais, l.divisao) + " tem " + contagem(l.clubes.size(), "clube", "clubes") +
                              ", mas uma liga tem um número par de clubes");
        // The moves a league keeps are a package's, which the reader takes only when they
        // fit the close: held to the reader's own rule, country by country, over each run
        // of leagues one level below the other. A league that kept none, as in older
        // saves, is left to the package in use; the moves kept beside it are judged all
        // the same, each league's on its own and each two neighbours' that both kept theirs,
        // and the one above a league that kept only its play-off against its two finalists.
        std::vector<const Liga*> corrida;
        const auto julgar = [&]() -> bool {
            std::vector<DivisaoQueMove> movem;
            for (const Liga* l : corrida) {
                const MovimentosDaDivisao m = l->movimentos.value_or(MovimentosDaDivisao{});
                movem.push_back({l->clubes.size(), m.sobem, m.caem, !l->mata_mata.empty(), l->movimentos.has_value()});
            }
            const auto falta = falta_nos_movimentos(movem);
            if (!falta) return false;
            const Liga& l = *corrida[falta->divisao];
            const auto [sobem, caem] = *l.movimentos;
            const std::string liga = divisao_de(l.pais, l.divisao);
            using Regra = FaltaNosMovimentos::Regra;
            switch (falta->regra) {
                case Regra::MaisDoQueTem:
                    falhar(liga + " tem " + contagem(l.clubes.size(), "clube", "clubes") + ", mas guarda que dela sobem " +
                           std::to_string(sobem) + " e caem " + std::to_string(caem));
                    break;
                case Regra::VizinhasDiscordam: {
                    const Liga& abaixo = *corrida[falta->divisao + 1];
                    falhar(liga + " guarda que dela caem " + std::to_string(caem) + ", mas " +
                           divisao_de(abaixo.pais, abaixo.divisao) + " guarda que dela sobem " +
                           std::to_string(abaixo.movimentos->sobem));
                    break;
                }
                case Regra::AcimaDoMataMata: {
                    const Liga& abaixo = *corrida[falta->divisao + 1];
                    falhar(liga + " guarda que dela caem " + std::to_string(caem) + ", mas " +
                           divisao_de(abaixo.pais, abaixo.divisao) + " tem mata-mata do acesso, do qual sobem os 2 finalistas");
                    break;
                }
                case Regra::MataMataNoTopo:
                    falhar(liga + " tem mata-mata do acesso, mas não há liga acima dela");
                    break;
                case Regra::MataMataSemDois:
                    falhar(liga + " tem mata-mata do acesso, mas guarda que dela sobem " + std::to_string(sobem) +
                           ", não os 2 finalistas");
                    break;
                case Regra::SobemDoTopo:
                    falhar(liga + " guarda que dela sobem " + std::to_string(sobem) + ", mas não há liga acima dela");
                    break;
                case Regra::CaemDoFundo:
                    falhar(liga + " guarda que dela caem " + std::to_string(caem) + ", mas não há liga abaixo dela");
                    break;
            }
            return true;
        };
        // The map holds the leagues by country, then level.
        for (const auto& [divisao, l] : liga_da_divisao) {
            const bool segue = !corrida.empty() && corrida.back()->pais == l->pais &&
                               int{corrida.back()->divisao} + 1 == int{l->divisao};
            if (!segue) {
                if (julgar()) return;
                corrida.clear();
            }
            corrida.push_back(l);
        }
        julgar();
    }

    // Values within what the game's rules can reach, and lists no longer than the
    // world's sizes allow.
    void valores() {
        for (const Clube& cl : c_.clubes) {
            jogadores_na_faixa(cl.elenco);
            jogadores_na_faixa(cl.base);
            if (cl.patrocinio < 0)
                falhar("o patrocínio do clube " + cl.nome + " é " + std::to_string(cl.patrocinio) +
                       ", mas um patrocínio não é negativo");
            if (cl.titulares.size() > TITULARES_DE_UMA_ESCALACAO)
                falhar("o clube " + cl.nome + " tem " + std::to_string(cl.titulares.size()) +
                       " titulares, mas uma escalação tem " + std::to_string(TITULARES_DE_UMA_ESCALACAO));
            for (uint64_t i : cl.titulares)
                if (i >= cl.elenco.size())
                    falhar("o titular " + std::to_string(i) + " do clube " + cl.nome + " está fora do elenco de " +
                           contagem(cl.elenco.size(), "jogador", "jogadores"));
            if (erro) return;
        }
        jogadores_na_faixa(c_.livres);
        if (c_.mundial)
            for (const Selecao& s : c_.mundial->selecoes) {
                jogadores_na_faixa(s.time.elenco);
                jogadores_na_faixa(s.time.base);
            }
        for (const Copa& cp : c_.copas)
            for (const copa::Fase& f : cp.fases)
                if (f.premio < 0)
                    falhar("a copa " + cp.pais + " " + std::to_string(cp.temporada) + ", fase " + f.nome +
                           ", paga o prêmio " + std::to_string(f.premio) + ", mas um prêmio não é negativo");
        for (const Torneio& t : c_.continentais) torneio_no_tamanho(t, "o torneio " + t.codigo);
        if (c_.mundial) torneio_no_tamanho(c_.mundial->torneio, "a Copa do Mundo");
        for (const Conversa& cv : c_.conversas)
            if (cv.variante >= VARIANTES_DE_CONVERSA)
                falhar("a conversa " + std::to_string(cv.id) + " com " + cv.nome + " tem a variante " +
                       std::to_string(cv.variante) + ", mas as variantes vão de 0 a " +
                       std::to_string(VARIANTES_DE_CONVERSA - 1));
        if (c_.reputacao_tecnico > ESCALA_MAXIMA && c_.reputacao_tecnico != REPUTACAO_AUSENTE)
            falhar("a reputação do técnico é " + std::to_string(c_.reputacao_tecnico) +
                   ", mas a reputação vai de 0 a " + std::to_string(ESCALA_MAXIMA));
    }

    void torneio_no_tamanho(const Torneio& t, const std::string& onde) {
        if (t.grupos.size() > MAXIMO_DE_GRUPOS)
            falhar(onde + " tem " + std::to_string(t.grupos.size()) + " grupos, mas um torneio tem no máximo " +
                   std::to_string(MAXIMO_DE_GRUPOS));
        for (const Grupo& g : t.grupos)
            if (g.tabela.clubes.size() > CLUBES_POR_GRUPO)
                falhar(onde + ", grupo " + g.nome + ", tem " + std::to_string(g.tabela.clubes.size()) +
                       " clubes, mas um grupo tem no máximo " + std::to_string(CLUBES_POR_GRUPO));
        // One date a stage, each a round of the season.
        if (t.datas.size() > RODADAS_DE_UM_MOMENTO)
            falhar(onde + " tem " + std::to_string(t.datas.size()) + " datas, mas uma temporada tem no máximo " +
                   std::to_string(RODADAS_DE_UM_MOMENTO) + " rodadas");
    }

    void jogadores_na_faixa(const std::vector<Jogador>& js) {
        for (const Jogador& j : js) {
            if (erro) return;
            const std::string quem = j.nome + " (id " + std::to_string(j.id) + ")";
            std::apply(
                [&](const auto&... campo) {
                    (((!erro && !(j.atributos.*(campo.membro) >= 0.0f && j.atributos.*(campo.membro) <= ATRIBUTO_MAXIMO))
                          ? falhar("o atributo " + std::string(campo.chave) + " de " + quem + " vale " +
                                   numero(j.atributos.*(campo.membro)) + ", mas os atributos vão de 0 a " +
                                   numero(ATRIBUTO_MAXIMO))
                          : void()),
                     ...);
                },
                json::Registro<A>::campos);
            if (j.moral > ESCALA_MAXIMA)
                falhar("a moral de " + quem + " é " + std::to_string(j.moral) + ", mas a moral vai de 0 a " +
                       std::to_string(ESCALA_MAXIMA));
            if (j.condicao > ESCALA_MAXIMA)
                falhar("a condição de " + quem + " é " + std::to_string(j.condicao) + ", mas a condição vai de 0 a " +
                       std::to_string(ESCALA_MAXIMA));
            if (j.salario < 0)
                falhar("o salário de " + quem + " é " + std::to_string(j.salario) + ", mas um salário não é negativo");
        }
    }

    void mundial(const Mundial& m) {
        const uint64_t n = m.selecoes.size();
        const auto selecao = [this, n](uint64_t i, const std::string& onde) {
            if (!erro && i >= n)
                falhar(onde + " aponta para a seleção " + std::to_string(i) + ", mas a Copa do Mundo tem " +
                       contagem(n, "seleção", "seleções"));
        };
        torneio(m.torneio, "a Copa do Mundo", selecao);
        if (m.sua) selecao(*m.sua, "a seleção do técnico");
        const uint64_t dias = m.torneio.grupos.empty() ? 0 : m.torneio.grupos.front().tabela.rodadas.size();
        const uint64_t etapas = dias + m.torneio.eliminatorias.size();
        if (!erro && m.data > etapas)
            falhar("a Copa do Mundo diz ter jogado " + contagem(m.data, "etapa", "etapas") + ", mas tem só " +
                   std::to_string(etapas));
        for (uint64_t k = 0; k < m.selecoes.size(); ++k) {
            const Selecao& s = m.selecoes[k];
            if (erro) return;
            if (s.time.id != k)
                falhar("a seleção " + s.nacao + " está na posição " + std::to_string(k) +
                       " da Copa do Mundo, mas tem o id " + std::to_string(s.time.id));
            if (s.origem.size() != s.time.elenco.size())
                falhar("a seleção " + s.nacao + " tem " + contagem(s.time.elenco.size(), "jogador", "jogadores") +
                       ", mas " + contagem(s.origem.size(), "clube", "clubes") + " de origem");
            for (uint64_t i : s.origem) clube(i, "a seleção " + s.nacao);
            jogadores(s.time.elenco);
            jogadores(s.time.base);
        }
    }

    const Career& c_;
    uint64_t clubes_;
};

// ---------------------------------------------------------------- upgrade steps

bool tem_marcacao(std::string_view nome) { return nome.find_first_of("|[]{}") != std::string_view::npos; }

std::string_view aparar(std::string_view s) {
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

size_t caracteres(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::optional<std::string> limpar_nome(std::string_view nome) {
    if (nome.substr(0, 2) != "[[") return std::nullopt;
    std::string_view s = nome.substr(2);
    s = s.substr(0, s.find('|'));
    s = s.substr(0, s.find('('));
    s = aparar(s);
    if (caracteres(s) < 3 || s.find_first_of("[]{}") != std::string_view::npos) return std::nullopt;
    return std::string(s);
}

std::optional<std::string> validar_indices(const Career& career) {
    Verificacao v(career);
    v.tudo();
    return v.erro;
}

void dar_patrocinios(Career& c) {
    auto& clubes = c.clubes;
    if (std::none_of(clubes.begin(), clubes.end(), [](const Clube& cl) { return cl.patrocinio != 0; }))
        calcular_patrocinios(clubes);
}

void dar_salarios_e_contratos(Career& c) {
    for (Clube& cl : c.clubes)
        for (Jogador& j : cl.elenco) {
            if (j.salario != 0 && j.contrato_ate != 0) continue;
            j.salario = salario_por_habilidade(j.habilidade_na_posicao(j.posicao));
            const uint32_t resto = (static_cast<uint32_t>(j.idade) - static_cast<uint32_t>(j.id)) & 3u;
            j.contrato_ate = c.temporada + 1u + resto;
        }
}

void acertar_proximo_id(Career& c) {
    // Ids were checked below the limit.
    c.proximo_id = std::max(c.proximo_id, calcular_proximo_id(c.clubes));
    for (const Jogador& j : c.livres) c.proximo_id = std::max(c.proximo_id, j.id + 1);
}

void dar_paciencia_da_diretoria(Career& c) {
    const uint8_t reputacao = c.reputacao_tecnico == REPUTACAO_AUSENTE ? 0 : c.reputacao_tecnico;
    if (!(c.paciencia > 0.0f) && !c.demissao) {
        c.paciencia = paciencia_inicial(reputacao, c.clubes.at(c.clube).reputacao);
        c.clima_avisado = diretoria::clima(c.paciencia);
    }
}

void trazer_a_copa_unica(Career& c) {
    if (c.copas.empty() && c.copa) {
        c.copa->pais = c.clubes.at(c.clube).pais;
        c.copas.push_back(std::move(*c.copa));
        c.copa.reset();
    }
}

void nomear_os_tecnicos(Career& c) {
    auto& clubes = c.clubes;
    Clube& meu = clubes.at(c.clube);
    // The user's own name is emptied first, so it does not count: a save whose only named
    // coach is the user's would otherwise lose every name now and get new ones at the next
    // load. While a dismissal is pending that club has already hired the coach who
    // replaced him, and keeps him.
    const bool dirigido_pelo_usuario = !c.demissao;
    if (dirigido_pelo_usuario) meu.tecnico.clear();
    if (std::all_of(clubes.begin(), clubes.end(), [](const Clube& cl) { return cl.tecnico.empty(); }))
        nomear_tecnicos(clubes, c.seed);
    if (dirigido_pelo_usuario) meu.tecnico.clear();
}

void dar_reputacao_e_primeira_passagem(Career& c) {
    if (c.reputacao_tecnico == REPUTACAO_AUSENTE) c.reputacao_tecnico = 30;
    if (c.passagens.empty()) abrir_passagem(c);
}

void formar_as_bases(Career& c) {
    auto& clubes = c.clubes;
    if (std::all_of(clubes.begin(), clubes.end(), [](const Clube& cl) { return cl.base.empty(); })) {
        Gerador g = Gerador::novo(semente_de(c.seed, c.temporada, SAL_DAS_BASES_ANTIGAS));
        uint64_t n = c.proximo_id;
        for (Clube& cl : clubes) {
            const uint64_t k = 4 + g.escolha(4);
            for (uint64_t i = 0; i < k; ++i) cl.base.push_back(gerar_garoto(g, cl.reputacao, n++, cl.pais, c.seed));
        }
        c.proximo_id = n;
    }
}

void dar_nacionalidades(Career& c) {
    auto& clubes = c.clubes;
    const bool sem_nacionalidade = std::all_of(clubes.begin(), clubes.end(), [](const Clube& cl) {
        return std::all_of(cl.elenco.begin(), cl.elenco.end(), [](const Jogador& j) { return j.nacionalidade.empty(); });
    });
    if (sem_nacionalidade)
        for (Clube& cl : clubes) {
            preencher_nacionalidades(cl.elenco, cl.pais, cl.reputacao, c.seed);
            preencher_nacionalidades(cl.base, cl.pais, cl.reputacao, c.seed);
        }
}

void limpar_nomes_marcados(Career& c) {
    Gerador nomes = Gerador::novo(semente_de(c.seed, c.temporada, SAL_DOS_NOMES_ANTIGOS));
    const auto limpar = [&](std::vector<Jogador>& js) {
        for (Jogador& j : js) {
            if (!tem_marcacao(j.nome)) continue;
            auto limpo = limpar_nome(j.nome);
            j.nome = limpo ? std::move(*limpo) : sortear_nome(nomes);
        }
    };
    for (Clube& cl : c.clubes) {
        limpar(cl.elenco);
        limpar(cl.base);
    }
}

// Each step mends one thing older saves lack; the order matters where one step reads
// what an earlier one gave (the academies take ids after the next id is set).
void atualizar_carreira(Career& c) {
    for (const PassoDaAtualizacao& passo : PASSOS_DA_ATUALIZACAO) passo.aplicar(c);
}

// ---------------------------------------------------------------- files

bool existe_save() {
    struct stat st {};
    return ::stat((pasta_de_dados() / "save.json").c_str(), &st) == 0;
}

std::string escrever_carreira(const Career& career) {
    // Room for a document the size of the last one: growing a buffer of megabytes
    // from nothing costs several times the writing itself.
    static std::atomic<size_t> ultimo{128};
    const size_t previsto = ultimo.load(std::memory_order_relaxed);
    std::string s;
    s.reserve(previsto + previsto / 8);
    json::escrever(s, career);
    ultimo.store(s.size(), std::memory_order_relaxed);
    return s;
}

std::optional<std::string> salvar_carreira(const Career& career) {
    // A float that is not finite would be written as null, which no load reads back.
    if (auto onde = primeiro_nao_finito(career))
        return "não foi possível salvar: " + *onde + " não é um número finito; o save anterior foi mantido";
    const std::filesystem::path pasta = pasta_de_dados();
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (ec) return texto_de_erro_do_sistema(ec.value());
    if (const int erro = gravar_atomico(pasta / "save.json", escrever_carreira(career)))
        return texto_de_erro_do_sistema(erro);
    return std::nullopt;
}

std::variant<Career, std::string> ler_carreira(std::string_view texto) {
    auto lido = json::ler_documento<Career>(texto);
    if (!lido) return PREFIXO_DE_SAVE_INVALIDO + lido.erro();
    Career c = std::move(*lido);
    // The reader refuses numbers beyond a float's range; this keeps it so.
    if (auto onde = primeiro_nao_finito(c)) return PREFIXO_DE_SAVE_INVALIDO + *onde + " não é um número finito";
    if (auto erro = validar_indices(c)) return *erro;
    atualizar_carreira(c);
    return c;
}

std::variant<Career, std::string> ler_save() {
    const std::filesystem::path caminho = pasta_de_dados() / "save.json";
    ArquivoLido lido = ler_arquivo_comum(caminho, MAIOR_SAVE);
    if (lido.erro == NAO_E_ARQUIVO_COMUM) return "save.json não é um arquivo comum";
    if (lido.erro == EFBIG)
        return "save.json tem mais de " + std::to_string(MAIOR_SAVE / MIB_DO_SAVE) +
               " MiB, o limite de um save, e não foi lido; o arquivo ficou como está";
    if (lido.erro != 0) return texto_de_erro_do_sistema(lido.erro);
    return ler_carreira(lido.dados);
}
