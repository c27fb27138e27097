/*
 * Builds a whole playable world from a seed and a fixed table of clubs. Each table row becomes a
 * club, with its reputation setting the average level of the squad, the academy and the cash. One
 * generator runs through all the clubs in table order, so the order of the draws is part of the
 * result: adding, removing or moving a draw changes what follows for the same seed. The finished
 * list goes through preparar_clubes before it is returned.
 */
#include "career/world/ficticio.h"

#include "career/world/geracao.h"
#include "career/core/dinheiro.h"
#include "career/core/modelo.h"
#include "career/world/mundo.h"
#include "career/core/numeros.h"

#include <algorithm>
#include <utility>

// A row gives name, short code, reputation and stadium capacity. Its position matters as well: it
// becomes the club's id, which also picks the formation, so the first club of the second division
// has id 20. Moving rows changes both.
const std::array<std::array<ClubeFicticio, 20>, 4> CLUBES_FICTICIOS = {{
    {{
        {"Atlético Paulista", "ATP", 88, 62000},
        {"Real Guanabara", "RGU", 87, 70000},
        {"Sport Mineiro", "SPM", 85, 61000},
        {"União Portuária", "UNP", 82, 47000},
        {"Nacional do Sul", "NSU", 80, 52000},
        {"Cruzeiro do Vale", "CVA", 78, 45000},
        {"Bandeirantes FC", "BAN", 76, 43000},
        {"Grêmio Litoral", "GLI", 74, 40000},
        {"Ipiranga Atlético", "IPA", 72, 32000},
        {"Vila Operária", "VOP", 70, 30000},
        {"Serra Dourada EC", "SDO", 68, 38000},
        {"Rio Branco FC", "RBR", 66, 28000},
        {"Palmeira Real", "PLR", 65, 34000},
        {"Costa Verde", "CVE", 63, 26000},
        {"Independente FC", "IND", 61, 24000},
        {"Sertão Esporte", "SER", 59, 22000},
        {"Ferroviária Central", "FCE", 57, 20000},
        {"Guarani do Norte", "GNO", 55, 18000},
        {"Alvorada AC", "ALV", 53, 16000},
        {"Juventude Nova", "JNO", 51, 15000},
    }},
    {{
        {"Comercial FC", "COM", 50, 19000},
        {"Estrela do Mar", "EMA", 49, 17000},
        {"Rio Negro AC", "RNE", 48, 21000},
        {"Paulistano EC", "PAU", 47, 15000},
        {"Barra Forte", "BAF", 46, 14000},
        {"Tricolor Serrano", "TSE", 45, 23000},
        {"Vale do Aço", "VAC", 44, 13000},
        {"Marítimo Brasil", "MBR", 43, 16000},
        {"Cerrado FC", "CER", 42, 12000},
        {"Lagoa Azul EC", "LAZ", 41, 11000},
        {"Pantanal FC", "PAN", 40, 12500},
        {"Amazonense AC", "AMA", 39, 14500},
        {"Farrapos FC", "FAR", 38, 10000},
        {"Litoral Norte", "LNO", 37, 9500},
        {"Canarinho EC", "CAN", 36, 9000},
        {"Vitória Régia", "VRE", 35, 11500},
        {"Bandeirante Sul", "BSU", 34, 8500},
        {"Aliança FC", "ALI", 33, 8000},
        {"Progresso EC", "PRO", 32, 7500},
        {"Esperança AC", "ESP", 30, 7000},
    }},
    {{
        {"Atlético Serrano", "ASE", 29, 13000},
        {"Costeira EC", "COS", 28, 12000},
        {"Ferroviária do Sul", "FSU", 27, 11000},
        {"União Sertaneja", "USE", 26, 10500},
        {"Rio Doce EC", "RDO", 25, 10000},
        {"Porto Belo EC", "PBE", 24, 9500},
        {"Vila Rica FC", "VRI", 24, 9000},
        {"Grêmio Central", "GCE", 23, 8500},
        {"Estrela do Cerrado", "ECE", 22, 8000},
        {"Comercial Sertanejo", "CSE", 21, 7500},
        {"Avante FC", "AVA", 21, 7000},
        {"Itapema AC", "ITA", 20, 6500},
        {"Tupinambá FC", "TUP", 19, 6000},
        {"Mirante FC", "MIR", 19, 5800},
        {"Baía Norte", "BNO", 18, 5500},
        {"Colonial EC", "COL", 17, 5200},
        {"Guaraciaba AC", "GUA", 16, 5000},
        {"Palmeira do Norte", "PNO", 16, 4800},
        {"Anhanguera FC", "ANH", 15, 4500},
        {"Recanto EC", "REC", 14, 4200},
    }},
    {{
        {"Novo Horizonte FC", "NHO", 13, 4000},
        {"Serra Verde EC", "SVE", 13, 3800},
        {"Bela Vista AC", "BVI", 12, 3600},
        {"Riacho Fundo EC", "RFU", 12, 3400},
        {"Independência FC", "INP", 11, 3200},
        {"Vale Verde EC", "VVE", 11, 3000},
        {"Campo Belo FC", "CBE", 10, 2900},
        {"Boa Sorte EC", "BSO", 10, 2800},
        {"Santa Rita AC", "SRI", 9, 2700},
        {"Ouro Branco FC", "OBR", 9, 2600},
        {"Vento Sul FC", "VSU", 8, 2500},
        {"Aurora FC", "AUR", 8, 2400},
        {"Aliança do Norte", "ANO", 8, 2300},
        {"Areia Branca EC", "ABR", 7, 2200},
        {"Riachuelo AC", "RIA", 7, 2100},
        {"Pedra Azul EC", "PAZ", 7, 2000},
        {"Estrela do Oeste", "EOE", 6, 1900},
        {"Muralha FC", "MUR", 6, 1800},
        {"Cristal EC", "CRI", 5, 1700},
        {"Alto Sertão AC", "AST", 5, 1600},
    }},
}};

namespace {

// Squad shape of a fictional club: 3 goalkeepers, 7 defenders, 7 midfielders, 5 forwards.
constexpr std::array<std::pair<Posicao, int>, 4> GRUPOS = {{
    {Posicao::Goleiro, 3},
    {Posicao::Defensor, 7},
    {Posicao::Meia, 7},
    {Posicao::Atacante, 5},
}};

// 34 draws: deviate, age, attributes, potential, name, morale, condition.
Jogador jogador_ficticio(Gerador& g, float m, Posicao posicao, int lugar, uint64_t id) {
    // The first two players of a position are the strongest at +4, the third plays at the club's
    // level and the rest at -6. With 3 goalkeepers that makes two at +4 and one at 0.
    const float bonus = lugar < 2 ? 4.0f : (lugar == 2 ? 0.0f : -6.0f);
    const float z = g.normal();
    // k is the age above 17 and also picks the adjustment below: 17 to 20 lose 8, 21 to 23 lose 3,
    // 24 to 29 lose nothing, 30 to 32 lose 2 and older players lose 6. A draw of 0.5 gives k = 10,
    // a player of 27 at full level.
    const uint8_t k = trunca<uint8_t>(g.uniforme() * 20.0f);
    // The youngest and the oldest play below their level.
    const float ajuste = k < 4 ? -8.0f : k < 7 ? -3.0f : k < 13 ? 0.0f : k < 16 ? -2.0f : -6.0f;
    const float media = ((bonus + m) + 5.0f * z) + ajuste;

    Jogador j;
    j.id = id;
    j.posicao = posicao;
    j.idade = static_cast<uint8_t>(17 + k);
    // The attributes scatter around media, which already holds the place in the squad, the
    // personal deviation and the age.
    j.atributos = gerar_atributos(g, media, posicao);
    // Potential starts from media, not from the attributes just drawn, so a single attribute may
    // lie above it. Under 23 there are up to 18 points of room, from 23 on up to 4.
    const float r = media + g.uniforme() * (j.idade < 23 ? 18.0f : 4.0f);
    // Keeps the potential between 40 and 97: 35.2 becomes 40 and 98.4 becomes 97. The upper limit
    // is tested before the conversion to a byte.
    j.potencial = r > 97.0f ? 97 : std::max<uint8_t>(trunca<uint8_t>(r), 40);
    j.nome = sortear_nome(g);
    j.moral = static_cast<uint8_t>(60 + trunca<uint8_t>(g.uniforme() * 25.0f));
    j.condicao = static_cast<uint8_t>(88 + trunca<uint8_t>(g.uniforme() * 12.0f));
    return j;
}

}  // namespace

std::vector<Clube> gerar_mundo_ficticio(uint64_t semente) {
    // The same seed gives the same sequence of draws, and so the same clubs and players.
    Gerador g = Gerador::novo(semente);
    uint64_t proximo_id = 0;
    std::vector<Clube> clubes;
    clubes.reserve(80);
    for (std::size_t d = 0; d < CLUBES_FICTICIOS.size(); ++d) {
        for (const ClubeFicticio& linha : CLUBES_FICTICIOS[d]) {
            const float m = media_do_nivel(linha.reputacao);
            Clube c;
            // Taken before the push, so the id equals the club's index in the returned list.
            c.id = clubes.size();
            c.nome = linha.nome;
            c.sigla = linha.sigla;
            c.pais = "BRA";
            c.divisao = static_cast<uint8_t>(d + 1);
            c.reputacao = linha.reputacao;
            c.estadio = linha.capacidade;
            c.formacao = formacao_por_indice(c.id);
            for (const auto& [posicao, quantos] : GRUPOS) {
                for (int lugar = 0; lugar < quantos; ++lugar) {
                    // Squads and academies share one counter, which keeps ids unique across the
                    // world. A squad has 22 players, so the first club uses 0 to 21 and its
                    // academy starts at 22.
                    c.elenco.push_back(jogador_ficticio(g, m, posicao, lugar, proximo_id++));
                }
            }
            // A draw of 0.5 adds 2, for an academy of 6.
            const int garotos = 4 + trunca<int>(g.uniforme() * 4.0f);
            for (int i = 0; i < garotos; ++i) {
                // The seed goes along because a youngster's nationality comes from a generator of
                // his own, not from g. Squad players get no nationality in jogador_ficticio.
                c.base.push_back(gerar_garoto(g, linha.reputacao, proximo_id++, "BRA", semente));
            }
            // Reputation 88 gives 15,840,000, and a draw of 0.5 adds 2,000,000 on top.
            c.caixa = somar_dinheiro(static_cast<int64_t>(linha.reputacao) * 180000,
                                     trunca<int64_t>(g.uniforme() * 4000000.0f));
            clubes.push_back(std::move(c));
        }
    }
    // Runs once, after the last draw from g and with every club in the list.
    preparar_clubes(clubes, semente);
    return clubes;
}
