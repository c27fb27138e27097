#include "career/world/pacote.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "career/world/montagem.h"
#include "tests/fifo_de_teste.h"
#include "tests/saida_de_ferramenta.h"
#include "tests/world/pacote_grande.h"

namespace {

// A small acceptable package: one playable country "XXX" of two divisions of `n`
// clubs each, one non-playable "YYY" without clubs.
struct Montagem {
    std::string versao = "2";
    std::string extraido = R"("2026-01-02")";
    std::string div1 = R"({"nivel":1,"nome":"Primeira","clubes":4,"sobem":0,"caem":1})";
    std::string div2 = R"({"nivel":2,"nome":"Segunda","clubes":4,"sobem":1,"caem":0})";
    std::string jogavel = "true";
    std::string clube_extra;  // appended to the clubs list
    std::string pais_extra;   // appended to the countries list
    std::string primeiro_clube = R"({"nome":"Um","sigla":"UMM","pais":"XXX","divisao":1,"capacidade":100,"reputacao":50,"elenco":[{"nome":"J","posicao":"GOL","qualidade":60}]})";
    int por_divisao = 4;
    std::string depois;

    std::string texto() const {
        std::string s = "{\"versao\":" + versao + ",\"nome\":\"P\",\"temporada\":2026,\"fonte\":\"F\",\"extraido_em\":" +
                        extraido + ",\"paises\":[{\"codigo\":\"XXX\",\"nome\":\"Xis\",\"jogavel\":" + jogavel +
                        ",\"divisoes\":[" + div1 + "," + div2 + "]},{\"codigo\":\"YYY\",\"nome\":\"Ipsilon\",\"divisoes\":[]}" +
                        pais_extra + "],\"clubes\":[" +
                        primeiro_clube;
        for (int nivel = 1; nivel <= 2; ++nivel) {
            for (int i = (nivel == 1 ? 1 : 0); i < por_divisao; ++i) {
                s += ",{\"nome\":\"C\",\"sigla\":\"S" + std::to_string(nivel) + std::to_string(i) +
                     "\",\"pais\":\"XXX\",\"divisao\":" + std::to_string(nivel) + ",\"capacidade\":1000,\"reputacao\":40}";
            }
        }
        s += clube_extra + "]}" + depois;
        return s;
    }
};

template <class F>
std::string com(F mudar) {
    Montagem m;
    mudar(m);
    return m.texto();
}

TEST(Pacote, TabelaDoLeitor) {
    const std::string profundo = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        const char* nome;
        std::string texto;
        bool aceito;
    } casos[] = {
        {"mínimo", Montagem{}.texto(), true},
        {"versão 1", com([](Montagem& m) { m.versao = "1"; }), true},
        {"versão 3", com([](Montagem& m) { m.versao = "3"; }), false},
        {"extraido_em nulo", com([](Montagem& m) { m.extraido = "null"; }), false},
        {"extraido_em ausente",
         [] {
             std::string s = Montagem{}.texto();
             const std::string chave = ",\"extraido_em\":\"2026-01-02\"";
             return s.replace(s.find(chave), chave.size(), "");
         }(),
         true},
        {"elenco_de e idade nulos",
         com([](Montagem& m) {
             m.clube_extra = R"(,{"nome":"N","sigla":"NUL","pais":"YYY","divisao":1,"capacidade":1,"reputacao":1,"elenco_de":null,"elenco":[{"nome":"J","posicao":"ATA","idade":null,"qualidade":50}]})";
         }),
         true},
        {"chave desconhecida em todo lugar",
         com([](Montagem& m) {
             m.div1.insert(1, R"("x":{"y":[1,2,{"z":null}]},)");
             m.primeiro_clube.insert(1, R"("extra":1,"extra":2,)");
         }),
         true},
        {"chave repetida num clube", com([](Montagem& m) { m.primeiro_clube.insert(1, R"("sigla":"AAA",)"); }), false},
        {"reputação 300", com([](Montagem& m) { m.clube_extra = R"(,{"nome":"N","sigla":"R","divisao":1,"capacidade":1,"reputacao":300})"; }), false},
        {"capacidade 1000.0", com([](Montagem& m) { m.clube_extra = R"(,{"nome":"N","sigla":"R","divisao":1,"capacidade":1000.0,"reputacao":3})"; }), false},
        {"número -1",
         com([](Montagem& m) {
             m.clube_extra = R"(,{"nome":"N","sigla":"R","divisao":1,"capacidade":1,"reputacao":3,"elenco":[{"nome":"J","numero":-1,"posicao":"GOL","qualidade":60}]})";
         }),
         false},
        {"clube em 13 campos", com([](Montagem& m) { m.clube_extra = R"(,["N","NC","R","YYY",1,"c","","e",1,0,5,null,[]])"; }), true},
        {"clube em 11 campos", com([](Montagem& m) { m.clube_extra = R"(,["N","NC","R","YYY",1,"c","","e",1,0,5])"; }), true},
        {"clube em 10 campos", com([](Montagem& m) { m.clube_extra = R"(,["N","NC","R","YYY",1,"c","","e",1,0])"; }), false},
        {"jogador em 4 campos",
         com([](Montagem& m) { m.clube_extra = R"(,{"nome":"N","sigla":"R","divisao":1,"capacidade":1,"reputacao":3,"elenco":[["J",1,"GOL",20]]})"; }),
         false},
        {"segundo documento", com([](Montagem& m) { m.depois = " {}"; }), false},
        {"texto depois", com([](Montagem& m) { m.depois = "\n\t x"; }), false},
        {"espaços depois", com([](Montagem& m) { m.depois = " \r\n\t"; }), true},
        {"BOM", "\xEF\xBB\xBF" + Montagem{}.texto(), false},
        {"não é UTF-8", com([](Montagem& m) { m.primeiro_clube.replace(m.primeiro_clube.find("Um"), 2, "U\xFF"); }), false},
        {"surrogate sozinha num nome", com([](Montagem& m) { m.primeiro_clube.replace(m.primeiro_clube.find("Um"), 2, "U\\ud800"); }), false},
        {"não é UTF-8 numa chave desconhecida", com([](Montagem& m) { m.primeiro_clube.insert(1, "\"x\":\"\xC3\","); }), false},
        {"par de surrogates num nome", com([](Montagem& m) { m.primeiro_clube.replace(m.primeiro_clube.find("Um"), 2, "U\\ud83d\\ude00"); }), true},
        {"divisão ímpar", com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":3,"caem":1})"; }), false},
        {"clubes de menos", com([](Montagem& m) { m.por_divisao = 3; }), false},
        {"25 vira 20 e exige 20",
         com([](Montagem& m) {
             m.div1 = R"({"nivel":1,"nome":"P","clubes":25,"caem":1})";
             m.div2 = R"({"nivel":2,"nome":"S","clubes":20,"sobem":1})";
             m.por_divisao = 20;
         }),
         true},
        {"caem 4 sobem 3",
         com([](Montagem& m) {
             m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"caem":4})";
             m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":3})";
         }),
         false},
        {"primeira com sobem 1", com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"sobem":1,"caem":1})"; }), false},
        {"última com caem 1", com([](Montagem& m) { m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":1,"caem":1})"; }), false},
        {"sobem e caem além do tamanho",
         com([](Montagem& m) {
             m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"caem":3})";
             m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":3,"caem":2})";
         }),
         false},
        // The play-off sends its two finalists up: the division above must send two down.
        {"acesso com sobem 1", com([](Montagem& m) { m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":1,"acesso_mata_mata":true})"; }), false},
        {"acesso com sobem 2",
         com([](Montagem& m) {
             m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"caem":2})";
             m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":2,"acesso_mata_mata":true})";
         }),
         true},
        {"acesso na primeira", com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"caem":1,"acesso_mata_mata":true})"; }), false},
        {"nenhum jogável", com([](Montagem& m) { m.jogavel = "false"; }), false},
        {"país não jogável duas vezes", com([](Montagem& m) { m.pais_extra = R"(,{"codigo":"YYY","nome":"Y","divisoes":[]})"; }), true},
        {"jogável sem divisões",
         [] {
             std::string s = Montagem{}.texto();
             const auto i = s.find("\"divisoes\":[");
             const auto f = s.find("]}", i);
             return s.replace(i, f - i + 1, "\"divisoes\":[]");
         }(),
         false},
        {"lista de clubes vazia", R"({"versao":2,"nome":"P","temporada":1,"fonte":"F","paises":[{"codigo":"X","nome":"X","jogavel":true,"divisoes":[{"nivel":1,"nome":"A","clubes":2}]}],"clubes":[]})", false},
        {"valor profundo numa chave desconhecida", com([&](Montagem& m) { m.depois = ""; m.primeiro_clube.insert(1, "\"fundo\":" + profundo + ","); }), true},
        {"valor profundo no lugar de um clube", com([&](Montagem& m) { m.clube_extra = "," + profundo; }), false},
        {"vazio", "", false},
    };
    for (const auto& c : casos) EXPECT_EQ(ler_pacote(c.texto).has_value(), c.aceito) << c.nome;
}

// A refused package says why: the document, a bound, or the first playable country whose
// leagues could not be built and closed season after season, by its code and level.
TEST(Pacote, FraseDeCadaRecusa) {
    // Four clubs of XXX at level 3.
    std::string terceira;
    for (int i = 0; i < 4; ++i)
        terceira += R"(,{"nome":"C","sigla":"T)" + std::to_string(i) + R"(","pais":"XXX","divisao":3,"capacidade":1,"reputacao":1})";
    const struct {
        const char* nome;
        std::string texto;
        std::string frase;
    } casos[] = {
        {"um nível repetido",
         com([](Montagem& m) { m.div2 = R"({"nivel":1,"nome":"S","clubes":4,"sobem":1})"; }),
         "o país XXX tem duas divisões de nível 1"},
        {"um nível pulado",
         com([&](Montagem& m) {
             m.div2 = R"({"nivel":3,"nome":"S","clubes":4,"sobem":1})";
             m.clube_extra = terceira;
         }),
         "a divisão 3 de XXX vem logo abaixo da divisão 1 de XXX, mas os níveis descem de um em um"},
        {"níveis de baixo para cima",
         com([](Montagem& m) {
             m.div1 = R"({"nivel":2,"nome":"S","clubes":4,"caem":1})";
             m.div2 = R"({"nivel":1,"nome":"P","clubes":4,"sobem":1})";
         }),
         "a divisão 1 de XXX vem logo abaixo da divisão 2 de XXX, mas os níveis descem de um em um"},
        {"um país jogável duas vezes", com([](Montagem& m) { m.pais_extra = R"(,{"codigo":"XXX","nome":"X","divisoes":[]})"; }),
         "o país XXX aparece duas vezes no pacote"},
        {"divisão ímpar", com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":3,"caem":1})"; }),
         "a divisão 1 de XXX tem 3 clubes, mas uma liga tem um número par de clubes, pelo menos 2"},
        {"clubes de menos", com([](Montagem& m) { m.por_divisao = 3; }),
         "a divisão 1 de XXX tem 4 clubes, mas o pacote só traz 3"},
        {"caem 1, sobem 2", com([](Montagem& m) { m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":2})"; }),
         "da divisão 1 de XXX caem 1, mas da divisão 2 de XXX sobem 2"},
        {"acesso com sobem 1",
         com([](Montagem& m) { m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":1,"acesso_mata_mata":true})"; }),
         "a divisão 2 de XXX tem mata-mata do acesso, mas dela sobem 1, não os 2 finalistas"},
        {"última com caem 1", com([](Montagem& m) { m.div2 = R"({"nivel":2,"nome":"S","clubes":4,"sobem":1,"caem":1})"; }),
         "da divisão 2 de XXX caem 1, mas não há divisão abaixo dela"},
        {"primeira com sobem 1", com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"sobem":1,"caem":1})"; }),
         "da divisão 1 de XXX sobem 1, mas não há divisão acima dela"},
        {"primeira com acesso",
         com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"caem":1,"acesso_mata_mata":true})"; }),
         "a divisão 1 de XXX tem mata-mata do acesso, mas não há divisão acima dela"},
        {"caem mais do que tem", com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":4,"caem":5})"; }),
         "a divisão 1 de XXX tem 4 clubes, mas dela sobem 0 e caem 5"},
        {"nenhum jogável", com([](Montagem& m) { m.jogavel = "false"; }), "nenhum país do pacote é jogável"},
        {"versão 3", com([](Montagem& m) { m.versao = "3"; }), "o pacote tem a versão 3, mas só as versões 1 e 2 são lidas"},
        {"10.001 clubes", pacote_grande(9993, 0), "o pacote tem 10001 clubes, mas o limite é 10000"},
        {"vazio", "", "o pacote não se lê: "},
    };
    for (const auto& c : casos) {
        const auto examinado = examinar_pacote(c.texto);
        ASSERT_TRUE(std::holds_alternative<Recusa>(examinado)) << c.nome;
        const std::string& frase = std::get<Recusa>(examinado).texto;
        if (c.frase.ends_with(": ")) EXPECT_TRUE(frase.starts_with(c.frase)) << c.nome << ": " << frase;
        else EXPECT_EQ(frase, c.frase) << c.nome;
        EXPECT_FALSE(ler_pacote(c.texto)) << c.nome;
    }
}

// A package may not outgrow what the game can build from it in a moment: each count
// just at its bound is read, one more is refused.
TEST(Pacote, LimitesDoMundo) {
    // Extra countries or divisions put in front of the small package's countries.
    auto com_paises = [](size_t paises, size_t divisoes) {
        std::string extra;
        for (size_t i = 0; i < paises; ++i) extra += R"({"codigo":"Z","nome":"Z","divisoes":[]},)";
        if (divisoes) {
            extra += R"({"codigo":"D","nome":"D","divisoes":[)";
            for (size_t i = 0; i < divisoes; ++i) extra += std::string(i ? "," : "") + R"([1,"L",20])";
            extra += "]},";
        }
        std::string s = Montagem{}.texto();
        const std::string antes = "\"paises\":[";
        return s.insert(s.find(antes) + antes.size(), extra);
    };
    // Clubs of the playable country beyond its divisions' sizes: listed, not in the world.
    auto sobrando = [](size_t n) {
        return com([n](Montagem& m) {
            for (size_t i = 0; i < n; ++i)
                m.clube_extra += R"(,{"nome":"C","sigla":"S","pais":"XXX","divisao":1,"capacidade":1,"reputacao":1})";
        });
    };
    const struct {
        const char* nome;
        std::string texto;
        bool aceito;
    } casos[] = {
        {"10.000 clubes", pacote_grande(9992, 0), true},
        {"10.000 clubes, 8 no mundo", sobrando(9992), true},
        {"10.001 clubes, 8 no mundo", sobrando(9993), false},
        {"10.001 clubes", pacote_grande(9993, 0), false},
        {"300.000 jogadores", pacote_grande(100, 3000), true},
        {"300.001 jogadores",
         [] {
             std::string s = pacote_grande(100, 3000);
             const std::string antes = "\"elenco\":[";
             return s.insert(s.find(antes) + antes.size(), R"({"nome":"J","posicao":"GOL","qualidade":50},)");
         }(),
         false},
        {"1.000 países", com_paises(998, 0), true},
        {"1.001 países", com_paises(999, 0), false},
        {"2.000 divisões", com_paises(0, 1998), true},
        {"2.001 divisões", com_paises(0, 1999), false},
    };
    for (const auto& c : casos) EXPECT_EQ(ler_pacote(c.texto).has_value(), c.aceito) << c.nome;
}

TEST(Pacote, LeituraAjustaOPacote) {
    // Without countries: the default "BRA" of four divisions, clubs without a country
    // in it; 20 clubs per level are needed.
    auto sem_paises = [](int ultimo_nivel_com) {
        std::string s = R"({"versao":2,"nome":"P","temporada":2026,"fonte":"F","clubes":[)";
        for (int nivel = 1; nivel <= 4; ++nivel)
            for (int i = 0; i < (nivel == 4 ? ultimo_nivel_com : 20); ++i)
                s += std::string(nivel == 1 && i == 0 ? "" : ",") + R"({"nome":"C","sigla":"S","divisao":)" +
                     std::to_string(nivel) + R"(,"capacidade":1,"reputacao":1})";
        return s + "]}";
    };
    auto p = ler_pacote(sem_paises(20));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->paises.size(), 1u);
    EXPECT_EQ(p->paises[0].codigo, "BRA");
    EXPECT_EQ(p->paises[0].copa_nome, "Copa do Brasil");
    ASSERT_EQ(p->paises[0].divisoes.size(), 4u);
    EXPECT_EQ(p->paises[0].divisoes[3].nome, "Série D");
    EXPECT_EQ(p->paises[0].divisoes[3].acesso_mata_mata, true);
    EXPECT_EQ(p->paises[0].divisoes[2].cota, 1500000);
    EXPECT_EQ(p->clubes[0].pais, "BRA");
    EXPECT_FALSE(ler_pacote(sem_paises(19)));

    // Capped division, defaults of an object read, optional values.
    auto q = ler_pacote(com([](Montagem& m) { m.div1 = R"({"nivel":1,"nome":"P","clubes":99999999999,"caem":1})"; m.por_divisao = 20; m.div2 = R"({"nivel":2,"nome":"S","clubes":20,"sobem":1})"; }));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->paises[0].divisoes[0].clubes, 20u);
    EXPECT_EQ(q->paises[1].peso, 1.0f);
    EXPECT_FALSE(q->paises[0].divisoes[0].acesso_mata_mata);
    EXPECT_EQ(q->clubes[0].elenco[0].numero, 0u);
    EXPECT_FALSE(q->clubes[0].elenco[0].idade);
}

TEST(Pacote, CopiaEmbutida) {
    auto p = ler_pacote(texto_do_pacote_embutido());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->versao, 2u);
    EXPECT_EQ(p->temporada, 2026u);
    ASSERT_EQ(p->paises.size(), 8u);
    const char* codigos[] = {"BRA", "ESP", "ENG", "ITA", "ALE", "FRA", "POR", "ARG"};
    const float pesos[] = {1.0f, 1.5f, 1.6f, 1.35f, 1.35f, 1.2f, 0.9f, 0.85f};
    size_t divisoes = 0;
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(p->paises[i].codigo, codigos[i]);
        EXPECT_EQ(p->paises[i].peso, pesos[i]);
        EXPECT_EQ(p->paises[i].jogavel, i < 3);
        EXPECT_EQ(p->paises[i].copa_nome.empty(), i >= 3);
        divisoes += p->paises[i].divisoes.size();
    }
    EXPECT_EQ(divisoes, 13u);
    EXPECT_EQ(p->paises[7].divisoes[0].clubes, 20u);  // 30 before the cap
    EXPECT_EQ(p->paises[0].copa_nome, "Copa do Brasil");
    ASSERT_EQ(p->clubes.size(), 345u);

    size_t por_posicao[4] = {}, jogadores = 0, sem_idade = 0, com_elenco = 0, com_uf = 0;
    for (const ClubePacote& c : p->clubes) {
        if (!c.elenco.empty()) {
            ++com_elenco;
            EXPECT_GE(c.elenco.size(), 4u);
            EXPECT_LE(c.elenco.size(), 36u);
        }
        if (!c.uf.empty()) ++com_uf;
        EXPECT_EQ(c.uf.empty(), c.pais != "BRA");
        EXPECT_EQ(c.sigla.size(), 3u);
        for (const JogadorPacote& j : c.elenco) {
            ++jogadores;
            const char* posicoes[] = {"GOL", "ZAG", "MEI", "ATA"};
            for (size_t k = 0; k < 4; ++k)
                if (j.posicao == posicoes[k]) ++por_posicao[k];
            if (!j.idade) ++sem_idade;
            else EXPECT_TRUE(*j.idade >= 17 && *j.idade <= 42);
            EXPECT_TRUE(j.qualidade >= 38 && j.qualidade <= 83);
            EXPECT_TRUE(j.nacao.empty());
        }
    }
    EXPECT_EQ(com_elenco, 94u);
    EXPECT_EQ(com_uf, 156u);
    EXPECT_EQ(jogadores, 2498u);
    EXPECT_EQ(por_posicao[0], 267u);
    EXPECT_EQ(por_posicao[1], 817u);
    EXPECT_EQ(por_posicao[2], 800u);
    EXPECT_EQ(por_posicao[3], 614u);
    EXPECT_EQ(sem_idade, 1154u);
}

TEST(Pacote, GeradorReproduzACopiaByteAByte) {
    const auto gerado = saida_de_ferramenta("gerar_base.py");
    ASSERT_TRUE(gerado);
    EXPECT_EQ(*gerado, conteudo_do_arquivo(std::filesystem::path(QV_FONTE) / "dados" / "base.json"));
    EXPECT_EQ(*gerado, texto_do_pacote_embutido());
}

// Points PRANCHETA_BOLA_DADOS at a fresh folder for one case: made anew, never one that a
// killed run left behind with its base.json.
class PastaTemporaria {
public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "qv-pacote-XXXXXX").string();
        if (::mkdtemp(modelo.data()) == nullptr) std::abort();
        caminho_ = modelo;
        const char* antes = std::getenv("PRANCHETA_BOLA_DADOS");
        if (antes) antes_ = antes;
        setenv("PRANCHETA_BOLA_DADOS", caminho_.c_str(), 1);
    }
    ~PastaTemporaria() {
        if (antes_) setenv("PRANCHETA_BOLA_DADOS", antes_->c_str(), 1);
        else unsetenv("PRANCHETA_BOLA_DADOS");
        std::filesystem::remove_all(caminho_);
    }
    void escrever(const std::string& texto) const {
        std::ofstream(caminho_ / "base.json", std::ios::binary) << texto;
    }
    std::filesystem::path arquivo() const { return caminho_ / "base.json"; }

private:
    std::filesystem::path caminho_;
    std::optional<std::string> antes_;
};

TEST(Pacote, ArquivoDoUsuarioSubstituiAEmbutida) {
    const CargaDoPacote embutida{ler_pacote(texto_do_pacote_embutido()), std::nullopt};
    {
        PastaTemporaria pasta;  // no file at all
        EXPECT_EQ(carregar_pacote(), embutida);
    }
    {
        PastaTemporaria pasta;
        pasta.escrever(Montagem{}.texto());
        const CargaDoPacote carga = carregar_pacote();
        ASSERT_TRUE(carga.pacote);
        EXPECT_EQ(carga.pacote->paises[0].codigo, "XXX");
        EXPECT_EQ(carga.recusa_do_arquivo, std::nullopt);
    }
    // A file the reader refuses: the built-in copy plays, and the reader's reason is kept.
    struct Ruim {
        std::string texto;
        std::string recusa;
    };
    const Ruim ruins[] = {
        {"{", "o pacote não se lê: EOF while parsing an object at line 1 column 2"},
        {"\xEF\xBB\xBF" + Montagem{}.texto(), "o pacote não se lê: expected value at line 1 column 1"},
        {com([](Montagem& m) { m.versao = "3"; }), "o pacote tem a versão 3, mas só as versões 1 e 2 são lidas"},
        {std::string(5000000, '['), "o pacote não se lê: invalid type: sequence, expected u32 at line 1 column 2"},
        {"\"\xC3\x28\"", "o pacote não se lê: texto que não é UTF-8 válido at line 1 column 2"},
        // Too many clubs: refused, as any other package that can't be used.
        {pacote_grande(200000, 0), "o pacote tem 200008 clubes, mas o limite é 10000"},
    };
    for (const Ruim& ruim : ruins) {
        SCOPED_TRACE(ruim.recusa);
        PastaTemporaria pasta;
        pasta.escrever(ruim.texto);
        const CargaDoPacote carga = carregar_pacote();
        EXPECT_TRUE(carga.pacote == embutida.pacote);
        EXPECT_EQ(carga.recusa_do_arquivo.value_or(Recusa{"(nenhuma)"}).texto, ruim.recusa);
    }
    // Something named base.json that gives no text: the built-in copy plays, and why is
    // kept. A FIFO never blocks the load; a file past 64 MiB gives no package, even one
    // that only blanks make so long.
    constexpr uintmax_t MIB = 1024u * 1024u;
    const auto com_brancos_ate = [](uintmax_t tamanho) {
        return [tamanho](const std::filesystem::path& arquivo) {
            std::string texto = Montagem{}.texto();
            texto.resize(tamanho, ' ');
            std::ofstream(arquivo, std::ios::binary) << texto;
        };
    };
    const struct {
        const char* nome;
        std::function<void(const std::filesystem::path&)> fazer;
        std::string recusa;
    } estragados[] = {
        {"uma pasta", [](const auto& a) { std::filesystem::create_directories(a); }, "é uma pasta, não um arquivo"},
        {"um FIFO", [](const auto& a) { ASSERT_EQ(::mkfifo(a.c_str(), 0644), 0); }, "não é um arquivo comum"},
        {"um link para nada", [](const auto& a) { std::filesystem::create_symlink(a.parent_path() / "sumiu", a); },
         "é um link para um arquivo que não existe"},
        {"um link para uma pasta",
         [](const auto& a) {
             std::filesystem::create_directories(a.parent_path() / "dentro");
             std::filesystem::create_symlink(a.parent_path() / "dentro", a);
         },
         "é uma pasta, não um arquivo"},
        {"64 MiB e um byte", com_brancos_ate(64 * MIB + 1), "tem mais de 64 MiB, o limite de um pacote de dados"},
        {"100 MiB", [](const auto& a) { std::ofstream(a) << "{"; std::filesystem::resize_file(a, 100 * MIB); },
         "tem mais de 64 MiB, o limite de um pacote de dados"},
        // Sparse, it takes no disk: refused by its size before a byte of memory is taken.
        {"1 TiB", [](const auto& a) { std::ofstream(a) << "{"; std::filesystem::resize_file(a, MIB * MIB); },
         "tem mais de 64 MiB, o limite de um pacote de dados"},
    };
    for (const auto& e : estragados) {
        SCOPED_TRACE(e.nome);
        PastaTemporaria pasta;
        e.fazer(pasta.arquivo());
        SemTravarNoFifo sem_travar(pasta.arquivo());
        CargaDoPacote carga;
        ASSERT_TRUE(sem_travar.volta([&] { carga = carregar_pacote(); })) << "a carga travou em " << e.nome;
        EXPECT_TRUE(carga.pacote == embutida.pacote);
        EXPECT_EQ(carga.recusa_do_arquivo.value_or(Recusa{"(nenhuma)"}).texto, e.recusa);
    }
    {
        // Just at the bound, the file is read.
        PastaTemporaria pasta;
        com_brancos_ate(64 * MIB)(pasta.arquivo());
        const CargaDoPacote carga = carregar_pacote();
        ASSERT_TRUE(carga.pacote);
        EXPECT_EQ(carga.pacote->paises[0].codigo, "XXX");
    }
}

// Whether a thread of this process is asleep in the kernel, as one kept waiting on a lock
// or a one-time flag is: the state letter of /proc/self/task/<tid>/stat, after the name.
bool dormindo(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string linha;
    if (!std::getline(stat, linha)) return false;
    const size_t fim_do_nome = linha.rfind(')');
    return fim_do_nome != std::string::npos && fim_do_nome + 2 < linha.size() && linha[fim_do_nome + 2] == 'S';
}

// Readers that come while the load runs wait for it and get the package it made: each
// keeps what the slot handed it at the moment the slot returned, so a slot that let them
// go at once would hand them its value not yet loaded. The load runs until every other
// reader is back from the slot or asleep, which is how a reader kept waiting looks from
// outside. Asleep is no proof of being inside the slot: a reader asleep just before it
// asks asks after the load, one reader fewer checked. A sound slot fails only when a
// reader doesn't run at all within the minute that the load waits at most.
TEST(Pacote, CarregadoUmaVezComLeitoresConcorrentes) {
    constexpr size_t LEITORES = 8;
    SlotDoPacote slot;
    std::atomic<int> cargas{0};
    std::array<std::atomic<pid_t>, LEITORES> quem{};    // each reader's thread, set just before it asks
    std::array<std::atomic<bool>, LEITORES> voltou{};   // set once it kept what it was handed
    std::atomic<bool> todos_vieram{false};
    // One function for all: a reader builds nothing (nor allocates) between its signal and its call.
    const std::function<CargaDoPacote()> carregar = [&] {
        ++cargas;
        const pid_t carregador = ::gettid();
        auto vieram = [&] {
            for (size_t i = 0; i < LEITORES; ++i) {
                const pid_t t = quem[i];
                if (t == 0 || (t != carregador && !voltou[i] && !dormindo(t))) return false;
            }
            return true;
        };
        const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!vieram() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
        todos_vieram = vieram();
        Pacote p;
        p.nome = "único";
        return CargaDoPacote{p, std::nullopt};
    };
    std::array<std::optional<std::string>, LEITORES> nomes;  // the package's name as handed, if any
    std::array<const CargaDoPacote*, LEITORES> enderecos{};
    std::vector<std::thread> threads;
    for (size_t i = 0; i < LEITORES; ++i)
        threads.emplace_back([&, i] {
            quem[i] = ::gettid();
            const CargaDoPacote& carga = slot.obter(carregar);
            if (carga.pacote) nomes[i] = carga.pacote->nome;
            enderecos[i] = &carga;
            voltou[i] = true;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(cargas, 1);
    EXPECT_TRUE(todos_vieram) << "a reader neither came back nor slept within the minute";
    for (size_t i = 0; i < LEITORES; ++i) {
        EXPECT_EQ(nomes[i], "único") << "leitor " << i;
        EXPECT_EQ(enderecos[i], enderecos[0]) << "leitor " << i;
    }
    EXPECT_EQ(&slot.obter(carregar), enderecos[0]);
    EXPECT_EQ(cargas, 1);
}

TEST(Pacote, LinhaDeCreditos) {
    std::optional<Pacote> p = ler_pacote(Montagem{}.texto());
    EXPECT_EQ(creditos_do_pacote(p), "P · F · extraído em 2026-01-02");
    p->extraido_em.clear();
    EXPECT_EQ(creditos_do_pacote(p), "P · F");
    EXPECT_EQ(creditos_do_pacote(std::nullopt), "Base de nomes fictícios (nenhum pacote de dados carregado)");
}

// The process-wide slot, in a child process of its own: the folder's package at the
// first use, and the same one after the file changes.
TEST(Pacote, PacoteDoProcessoCarregadoNoPrimeiroUso) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PastaTemporaria pasta;
    pasta.escrever(com([](Montagem& m) { m.extraido = R"("")"; }));
    EXPECT_EXIT(
        {
            bool ok = creditos_do_pacote() == "P · F";
            pasta.escrever(Montagem{}.texto());
            ok = ok && creditos_do_pacote() == "P · F" && &PACOTE() == &PACOTE();
            // The child re-ran the test to get here and skips every destructor on its way
            // out: its own folder goes now.
            std::error_code ignorado;
            std::filesystem::remove_all(pasta.arquivo().parent_path(), ignorado);
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
