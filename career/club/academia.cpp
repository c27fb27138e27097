/*
 * Estimates how good a youth may become and carries out the coach's moves on his academy and
 * squad. The range from estimativa feeds parecer, which puts it into words, and ritmo, which turns
 * it into growth per season. promover, dispensar and aposentar look the player up by id in the
 * coach's club, return a Recusa while nothing has changed yet, and otherwise edit the club and
 * answer with a sentence. aposentar also fills the freed place, using limpar_nome on the name
 * typed by the coach.
 */
#include "career/club/academia.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/numeros.h"
#include "career/core/utf8.h"
#include "career/core/sais.h"
#include "career/world/geracao.h"

namespace academia {

namespace {

std::optional<size_t> na_base(const Clube& c, uint64_t id) {
    for (size_t i = 0; i < c.base.size(); ++i)
        if (c.base[i].id == id) return i;
    return std::nullopt;
}

}  // namespace

// One normal draw z shifts the centre away from the real potential, and the age sets the
// half-width. For the coach's own youth of 17 with potential 70 and z = 0.5, the centre is 73 and
// the half-width 4 * 2.5 + 4 = 14, giving 59..87. The potential can fall outside the range: at 21
// with z = 1 the same youth reads 72..80.
std::array<uint8_t, 2> estimativa(uint32_t temporada, const Jogador& garoto, bool seu) {
    // No career seed: the estimate depends only on the season, the youth and the viewer.
    Gerador g = Gerador::novo(semente_de(garoto.id, temporada, seu ? SAL_PROPRIA : SAL_ALHEIA));
    const float z = g.normal();
    const float centro = static_cast<float>(garoto.potencial) + z * (seu ? 6.0f : 9.0f);
    // From 21 on the years stop at 0, so the half-width never drops below 4, or 10 for another
    // club's youth.
    const int anos = std::max(21 - static_cast<int>(garoto.idade), 0);
    float meia = static_cast<float>(anos) * 2.5f + 4.0f;
    if (!seu) meia = meia + 6.0f;
    // Clamping comes before the truncation, so both ends fit in a uint8_t however far z moves the
    // centre.
    const uint8_t alto = trunca<uint8_t>(std::clamp(centro + meia, 30.0f, 99.0f));
    const uint8_t baixo = std::min(trunca<uint8_t>(std::clamp(centro - meia, 30.0f, 99.0f)), alto);
    return {baixo, alto};
}

// Compares the sum of both ends, twice the midpoint, so nothing is lost to halving: 59..87 sums to
// 146 and reads "pode dar liga".
const char* parecer(std::array<uint8_t, 2> e) {
    const unsigned soma = static_cast<unsigned>(e[0]) + e[1];
    if (soma < 120) return "dificilmente vinga";
    if (soma < 140) return "serve de reserva";
    if (soma < 156) return "pode dar liga";
    if (soma < 172) return "promessa de titular";
    return "joia rara, se for verdade";
}

// Growth follows the gap between the range's midpoint and the present ability, and is zero once
// the ability reaches the midpoint. With 59..87, ability 53 and ct 2 the gap is 20 and the factor
// 1.1, so about 2.64 in the academy and 3.96 as a professional.
Ritmo ritmo(std::array<uint8_t, 2> e, uint8_t habilidade, uint8_t ct) {
    const float meio = (static_cast<float>(e[0]) + static_cast<float>(e[1])) / 2.0f;
    const float falta = std::max(meio - static_cast<float>(habilidade), 0.0f);
    const float estrutura = 1.0f + 0.05f * static_cast<float>(ct);
    return {falta * 0.12f * estrutura, falta * 0.18f * estrutura};
}

std::variant<AcaoNoElenco, Recusa> promover(Career& career, uint64_t id) {
    Clube& c = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    if (c.elenco.size() >= ELENCO_MAXIMO)
        return Recusa{"o elenco já está no limite de " + std::to_string(ELENCO_MAXIMO) +
                      " jogadores — venda ou dispense alguém antes"};
    const auto i = na_base(c, id);
    if (!i) return Recusa{"esse garoto não está na sua base"};
    // The youth is taken out by index before the erase, which shifts the later ones down.
    Jogador j = std::move(c.base[*i]);
    c.base.erase(c.base.begin() + static_cast<std::ptrdiff_t>(*i));
    const uint8_t habilidade = j.habilidade_na_posicao(j.posicao);
    j.salario = salario_por_habilidade(habilidade);
    // (idade − id) mod 4, non-negative: unsigned wrap keeps it, 4 dividing 2^64.
    const uint64_t resto = (static_cast<uint64_t>(j.idade) - j.id) & 3u;
    // The contract ends one to four seasons ahead, fixed by age and id: age 17 and id 6 give 11 &
    // 3 = 3, so temporada + 4.
    j.contrato_ate = career.temporada + 1u + static_cast<uint32_t>(resto);
    std::string frase = j.nome + " subiu para o profissional — habilidade " + std::to_string(habilidade) + ", " +
                        reais(j.salario) + " por ano.";
    // Appending leaves the existing squad indices as they were, so the saved titulares still point
    // at the same players. The sentence is built earlier because j is moved from here.
    c.elenco.push_back(std::move(j));
    return AcaoNoElenco{std::move(frase)};
}

std::variant<AcaoNoElenco, Recusa> dispensar(Career& career, uint64_t id) {
    Clube& c = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const auto i = na_base(c, id);
    if (!i) return Recusa{"esse garoto não está na sua base"};
    // The name is read before the erase destroys the youth.
    std::string frase = c.base[*i].nome + " foi dispensado da base.";
    c.base.erase(c.base.begin() + static_cast<std::ptrdiff_t>(*i));
    return AcaoNoElenco{std::move(frase)};
}

std::optional<Recusa> impedimento_de_aposentadoria(const Clube& c, const Jogador& j) {
    if (j.idade < 30)
        return Recusa{j.nome + " tem " + std::to_string(j.idade) + " anos — só dá para aposentar a partir dos 30"};
    if (j.emprestimo) return Recusa{j.nome + " está aqui emprestado: a carreira dele é assunto do clube que o cedeu"};
    // Exactly 18 players is already refused, since the retirement would leave 17.
    if (c.elenco.size() <= ELENCO_MINIMO)
        return Recusa{"seu elenco tem " + std::to_string(c.elenco.size()) + " jogadores, o mínimo é " +
                      std::to_string(ELENCO_MINIMO) + " — contrate ou promova alguém antes"};
    return std::nullopt;
}

std::variant<AcaoNoElenco, Recusa> aposentar(Career& career, uint64_t id, const std::optional<std::string>& nome) {
    Clube& c = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const auto it = std::find_if(c.elenco.begin(), c.elenco.end(), [&](const Jogador& j) { return j.id == id; });
    if (it == c.elenco.end()) return Recusa{"esse jogador não está no seu elenco"};
    if (auto recusa = impedimento_de_aposentadoria(c, *it)) return std::move(*recusa);

    // Taken while the veteran is still in the squad, so his id is among those calcular_proximo_id
    // is given. The maximum keeps the new id from going below the career's own counter.
    const uint64_t novo_id = std::max(career.proximo_id, calcular_proximo_id(career.clubes));
    std::string frase = it->nome + " (" + std::to_string(it->idade) + " anos) encerrou a carreira. A vaga e " +
                        reais(it->salario) + " de folha por ano ficaram livres.";
    c.elenco.erase(it);
    // titulares holds squad indices, and the erase moved everyone after the veteran down by one,
    // so the eleven is picked again.
    c.titulares = escolher_titulares(c.elenco, career.momento(), c.formacao);

    if (c.base.size() >= BASE_MAXIMA) {
        frase += " A academia está cheia (" + std::to_string(BASE_MAXIMA) +
                 " garotos), então ninguém entrou no lugar.";
    } else {
        // Seeded by the career and the veteran's id, so the generator starts from the same state
        // whenever this player retires in this career.
        Gerador g = Gerador::novo(semente_de(career.seed, id, SAL_DO_SUBSTITUTO));
        Jogador garoto = gerar_garoto(g, c.reputacao, novo_id, c.pais, career.seed);
        // A name that limpar_nome rejects doesn't stop the retirement: the boy keeps his generated
        // one.
        if (nome)
            if (auto limpo = limpar_nome(*nome)) garoto.nome = std::move(*limpo);
        frase += " " + garoto.nome + " (" + std::to_string(garoto.idade) + " anos) entrou na base no lugar dele.";
        c.base.push_back(std::move(garoto));
        // The counter advances only when a boy really took the id; with a full academy it stays.
        career.proximo_id = novo_id + 1;
    }
    career.historico.push_back(frase);
    return AcaoNoElenco{std::move(frase)};
}

// A blank is only remembered, and written when another kept character follows. That drops leading
// and trailing blanks and merges runs: "  Zé   [Luz] " becomes "Zé Luz".
std::optional<std::string> limpar_nome(std::string_view texto) {
    const std::u32string todos = decodifica_utf8(texto);
    std::u32string limpo;
    bool espaco = false;
    for (const char32_t ch : todos) {
        if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) continue;
        if (ch == U'[' || ch == U']' || ch == U'{' || ch == U'|' || ch == U'}') continue;
        if (espaco_unicode(ch)) {
            espaco = !limpo.empty();
            continue;
        }
        if (espaco) limpo.push_back(U' ');
        espaco = false;
        limpo.push_back(ch);
    }
    if (limpo.size() < 2) return std::nullopt;
    // Length is counted in code points, not bytes, so the cut can't split an accented letter's
    // UTF-8 sequence.
    if (limpo.size() > 30) limpo.resize(30);
    return codifica_utf8(limpo);
}

}  // namespace academia
