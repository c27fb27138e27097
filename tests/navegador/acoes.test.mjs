// A card's action as the player meets it: its buttons off while the call runs, so a
// double click sends one command; a refusal of the core on the status line with the
// buttons back on, never the failure overlay (the contract terms, "Deixar sair de graça",
// "Tirar da vitrine", the youth card, the national-team invitation, "Convocar os
// melhores"); a two-click action confirmed only by a click of its own, and forgotten by a
// redraw that puts its button back in its first form; the club's own page drawn again by
// a promotion or a release, and a rival's page by a purchase, both where the player was;
// and a negotiation's answer that touches only the negotiation that sent it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, esperarAsCargas, TAMANHOS, esperarNaPagina, abrirAba, contarComandos, enviados } from "./ambiente.mjs";

let ambiente;

before(async () => {
  ambiente = await abrirAmbiente("qv-acoes-");
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

const SEM_CLUBE = "Erro: você não dirige nenhum clube: escolha o próximo antes";

const semFalha = async (p, onde) => assert.equal(await p.locator(".falha").count(), 0, onde + ": sem a tela de falha");

const statusDaPagina = (p) => p.textContent("#status");

// The next `cmd` the page sends waits, and goes on to the core only at soltar(): the page's
// call under way, held for a look. (The wrapper stays, passing every later call through,
// so that no other wrapper laid over it is undone.)
const segurar = (p, cmd) => p.evaluate((c) => {
  const chamarDaPagina = window.chamar;
  const segura = window.__segura = { chegou: false, soltar: null, usada: false };
  window.chamar = (cmd, args) => {
    if (cmd !== c || segura.usada) return chamarDaPagina(cmd, args);
    segura.usada = true;
    return new Promise((ok) => {
      segura.soltar = ok;
      segura.chegou = true;
    }).then(() => chamarDaPagina(cmd, args));
  };
}, cmd);
const soltar = (p) => p.evaluate(() => { window.__segura.soltar(); });

// The status line written anew, so that the next wait sees the next answer.
const limparStatus = (p) => p.evaluate(() => status("—"));
const esperarStatus = (p, comeco) => esperarNaPagina(p, (c) => document.querySelector("#status").textContent.startsWith(c),
  "o status " + comeco, comeco);

// Whether each button of the element `seletor` is off.
const desligados = (p, seletor) => p.$$eval(seletor + " button", (bs) => bs.map((b) => b.disabled));

// A copy of a player of another club, with an id of his own.
const copia = (s, j) => ({ ...JSON.parse(JSON.stringify(j)), id: s.proximo_id++, pedido: null, emprestimo: null });
const outroClube = (s) => s.clubes.find((c) => c.id !== s.clube && c.pais === s.clubes[s.clube].pais && c.elenco.length >= 26);

// ---------------------------------------------------------------- the contract cards

test("um prazo clicado duas vezes oferece uma vez, renovando ou contratando; com o elenco cheio, a recusa fica na linha de status e o cartão volta", async () => {
  // Three of another club's players in the squad (29) and three free agents.
  const { p } = await ambiente.carreiraSalva((s) => {
    const outro = outroClube(s);
    for (const j of outro.elenco.filter((x) => x.posicao !== "Goleiro").slice(0, 3)) {
      s.clubes[s.clube].elenco.push({ ...copia(s, j), contrato_ate: s.temporada + 3 });
    }
    s.livres = outro.elenco.slice(10, 13).map((j) => copia(s, j));
  });
  await p.setViewportSize({ width: 1100, height: 800 });
  await contarComandos(p);

  await abrirAba(p, "elenco");
  const renovacao = p.locator("#renovacoes .renovacao").first();
  await esperarAsCargas(p, () => renovacao.locator(".prazo").last().dblclick(), "a renovação");
  assert.equal(await enviados(p, "renovar"), 1, "uma renovação pelos dois cliques");
  await semFalha(p, "renovação");
  assert.ok(!(await statusDaPagina(p)).startsWith("Erro"), await statusDaPagina(p));

  await abrirAba(p, "mercado");
  await esperarAsCargas(p, () => p.locator("#livres .renovacao").first().locator(".prazo").first().dblclick(), "o livre contratado");
  assert.equal(await enviados(p, "contratar_livre"), 1, "uma contratação pelos dois cliques");
  assert.match(await statusDaPagina(p), / assinou até /);
  await semFalha(p, "contratação");

  // The squad at 30 now: the next free agent's term is refused, and the card comes back.
  const cartao = `#livres .renovacao[data-id="${await p.locator("#livres .renovacao").first().getAttribute("data-id")}"]`;
  await segurar(p, "contratar_livre");
  await p.locator(cartao + " .prazo").first().click();
  await esperarNaPagina(p, () => window.__segura.chegou, "a contratação no ar");
  assert.ok((await desligados(p, cartao)).every((d) => d), "o cartão desligado enquanto a proposta não volta");
  await soltar(p);
  await esperarStatus(p, "Erro: o seu elenco está no limite de 30 jogadores");
  await semFalha(p, "elenco cheio");
  assert.ok((await desligados(p, cartao)).every((d) => !d), "o cartão ligado de novo depois da recusa");
  await p.close();
});

test("sem clube, as recusas dos cartões ficam na linha de status e o jogo segue: prazo, Deixar sair de graça, Tirar da vitrine, Promover, Dispensar", async () => {
  const { p } = await ambiente.carreiraSalva((s) => {
    const meu = s.clubes[s.clube];
    const outros = s.clubes.filter((c) => c.id !== s.clube && c.pais === meu.pais && c.divisao === meu.divisao);
    s.demissao = { clube: s.clube, nome: meu.nome, motivo: "a diretoria perdeu a paciência", temporada: s.temporada,
      rodada: 0, opcoes: [outros[0].id, outros[1].id] };
    meu.elenco.find((j) => j.posicao === "Atacante").pedido = 5000000;
  });
  await p.setViewportSize({ width: 1100, height: 800 });
  await p.click("#demissao-depois");
  await contarComandos(p);

  // A refused action: the status line says why, no failure overlay, the card's buttons on.
  const recusada = async (onde, cartao, clicar) => {
    await limparStatus(p);
    await clicar();
    await esperarStatus(p, SEM_CLUBE);
    await semFalha(p, onde);
    assert.deepEqual((await desligados(p, cartao)).filter((d) => d), [], onde + ": os botões ligados de novo");
  };

  await abrirAba(p, "elenco");
  const renovacao = `#renovacoes .renovacao[data-id="${await p.locator("#renovacoes .renovacao").first().getAttribute("data-id")}"]`;
  // While the call runs, the card is off.
  await segurar(p, "dispensar_no_fim");
  await p.click(renovacao + " .acao-dispensar");
  await esperarNaPagina(p, () => window.__segura.chegou, "a dispensa no ar");
  assert.ok((await desligados(p, renovacao)).every((d) => d), "o cartão desligado enquanto a resposta não volta");
  await recusada("Deixar sair de graça", renovacao, () => soltar(p));
  await recusada("um prazo", renovacao, () => p.locator(renovacao + " .prazo").first().click());

  await abrirAba(p, "mercado");
  await recusada("Tirar da vitrine", "#merc-vitrine", () => p.click("#merc-vitrine button"));

  await abrirAba(p, "base");
  const garoto = `#base-grade .jovem[data-id="${await p.locator("#base-grade .jovem").first().getAttribute("data-id")}"]`;
  await recusada("Promover", garoto, () => p.click(garoto + " button.primario"));
  const dispensar = p.locator(garoto + " button.secundario");
  await dispensar.click();
  await recusada("Dispensar", garoto, () => dispensar.click());
  assert.equal(await dispensar.textContent(), "Dispensar", "a dispensa recusada volta à primeira forma");
  assert.deepEqual([await enviados(p, "dispensar_no_fim"), await enviados(p, "renovar"), await enviados(p, "mercado_listar"),
    await enviados(p, "promover"), await enviados(p, "dispensar")], [1, 1, 1, 1, 1]);
  await p.close();
});

// ---------------------------------------------------------------- the national team

test("o convite da seleção responde uma vez a dois cliques e uma resposta recusada fica na linha de status; Convocar os melhores desliga enquanto lê", async () => {
  let totalDeRodadas;
  {
    const { p } = await ambiente.carreiraSalva((s) => { s.convite_selecao = "ARG"; });
    await p.setViewportSize({ width: 1100, height: 800 });
    totalDeRodadas = await p.evaluate(() => estado.painel.total_rodadas);
    await abrirAba(p, "selecao");
    await contarComandos(p);
    await esperarAsCargas(p, () => p.dblclick("#sel-recusar"), "a resposta ao convite");
    assert.equal(await enviados(p, "responder_convite_selecao"), 1, "uma resposta pelos dois cliques");
    assert.equal(await statusDaPagina(p), "Você recusou o convite da seleção de Argentina.");
    assert.equal(await p.isVisible("#sel-convite"), false);
    await semFalha(p, "dois cliques em Recusar");
    await p.close();
  }
  {
    // The invitation already answered when "Aceitar" is clicked: the core refuses.
    const { p } = await ambiente.carreiraSalva((s) => { s.convite_selecao = "ARG"; });
    await p.setViewportSize({ width: 1100, height: 800 });
    await abrirAba(p, "selecao");
    await p.evaluate(() => chamar("responder_convite_selecao", { aceitar: false }));
    await segurar(p, "responder_convite_selecao");
    await p.click("#sel-aceitar");
    await esperarNaPagina(p, () => window.__segura.chegou, "a resposta no ar");
    assert.deepEqual(await desligados(p, "#sel-convite"), [true, true], "Aceitar e Recusar desligados enquanto a resposta não volta");
    await soltar(p);
    await esperarStatus(p, "Erro: não há convite de seleção na mesa");
    await semFalha(p, "convite já respondido");
    assert.deepEqual(await desligados(p, "#sel-convite"), [false, false], "Aceitar e Recusar ligados de novo");
    await p.close();
  }
  {
    // A World Cup with his nation in it: the season's last day played by the core.
    const { p } = await ambiente.carreiraSalva((s) => {
      s.minha_selecao = "BRA";
      s.rodada = totalDeRodadas - 1;
      s.etapa = "FimDeSemana";
    });
    await p.setViewportSize({ width: 1100, height: 800 });
    await p.evaluate(async () => {
      await chamar("avancar");
      aplicarPainel(await chamar("painel"));
    });
    await abrirAba(p, "selecao");
    assert.equal(await p.isDisabled("#sel-auto"), false, "a convocação editável");
    await segurar(p, "selecao_nacional");
    await p.click("#sel-auto");
    await esperarNaPagina(p, () => window.__segura.chegou, "a leitura no ar");
    assert.equal(await p.isDisabled("#sel-auto"), true, "Convocar os melhores desligado enquanto a aba lê");
    await esperarAsCargas(p, () => soltar(p), "a convocação lida");
    assert.equal(await p.isDisabled("#sel-auto"), false);
    // Its read refused by the dispatcher (sent under a name it does not know): on the status line.
    await p.evaluate(() => {
      const chamarDaPagina = window.chamar;
      let usada = false;
      window.chamar = (cmd, args) => {
        if (cmd !== "selecao_nacional" || usada) return chamarDaPagina(cmd, args);
        usada = true;
        return chamarDaPagina("selecao_nacional_recusada", args);
      };
    });
    await limparStatus(p);
    await p.click("#sel-auto");
    await esperarStatus(p, "Erro: comando `selecao_nacional_recusada` não encontrado");
    await semFalha(p, "Convocar os melhores recusado");
    assert.equal(await p.isDisabled("#sel-auto"), false, "Convocar os melhores ligado de novo");
    // The ticks on screen still count.
    await p.locator("#tabela-convocaveis tbody input:checked").first().uncheck();
    assert.equal(await p.textContent("#sel-contagem"), "22 de 23 convocados");
    await p.close();
  }
});

// ---------------------------------------------------------------- the academy

// The main area's scroll and how far it can go.
const lugar = (p) => p.evaluate(() => {
  const painel = document.querySelector("#painel");
  return { rolada: painel.scrollTop, maximo: painel.scrollHeight - painel.clientHeight };
});
const rolarAte = (p, y) => p.evaluate((alvo) => {
  const painel = document.querySelector("#painel");
  painel.scrollTop = alvo;
  return painel.scrollTop;
}, y);

// From the clubs' list of the coach's division, his own club's page (`seu`) or the last
// rival's, on the sub-tab `painel` when given; answers the club's id.
async function abrirClube(p, seu, painel) {
  await abrirAba(p, "times");
  if (!(await p.isVisible("#times-lista"))) await esperarAsCargas(p, () => p.click("#times-voltar"), "a lista");
  await esperarNaPagina(p, () => document.querySelectorAll("#times-grade .time-cartao").length > 5, "a lista de times");
  const id = await p.evaluate((meu) => [...document.querySelectorAll("#times-grade .time-cartao")]
    .filter((c) => c.classList.contains("seu") === meu).pop().dataset.id, seu);
  await esperarAsCargas(p, () => p.click(`#times-grade .time-cartao[data-id="${id}"]`), "a página do clube");
  if (painel) await esperarAsCargas(p, () => p.click(`#tc-abas [data-tc="${painel}"]`), "o painel " + painel);
  return Number(id);
}
const SEU = true, RIVAL = false;

// Every boy of an academy copied under a name and an id of his own, up to 12.
function encherAcademia(s, c) {
  const modelos = c.base.slice();
  for (let i = 0; c.base.length < 12; i++) {
    const modelo = modelos[i % modelos.length];
    c.base.push({ ...JSON.parse(JSON.stringify(modelo)), id: s.proximo_id++, nome: modelo.nome + " " + (i + 2) });
  }
}

test("promover ou dispensar na página do próprio clube a desenha de novo sem o garoto, no mesmo lugar", async () => {
  const { p } = await ambiente.carreiraSalva((s) => encherAcademia(s, s.clubes[s.clube]));
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    await abrirClube(p, SEU, "base");
    const linhas = await p.locator("#tabela-time tbody tr").count();
    const naBase = await rolarAte(p, 1e6);
    assert.ok(naBase > 100, onde + ": a página rola até a academia (" + naBase + ")");

    const ultimo = () => p.locator("#tc-base-grade .jovem").last();
    const promovido = await ultimo().getAttribute("data-id");
    await esperarAsCargas(p, () => ultimo().locator("button.primario").click(), "a promoção e a página de novo");
    assert.equal(await p.locator(`#tc-base-grade .jovem[data-id="${promovido}"]`).count(), 0, onde + ": o promovido sai da academia");
    assert.equal(await p.locator("#tabela-time tbody tr").count(), linhas + 1, onde + ": e entra no elenco da página");
    assert.match(await p.textContent("#tc-linha"), new RegExp(" " + (linhas + 1) + " jogadores "), onde);
    let agora = await lugar(p);
    assert.equal(agora.rolada, Math.min(naBase, agora.maximo), onde + ": o lugar guardado depois da promoção");

    const dispensado = await ultimo().getAttribute("data-id");
    await ultimo().locator("button.secundario").click();
    await esperarAsCargas(p, () => ultimo().locator("button.secundario").click(), "a dispensa e a página de novo");
    assert.equal(await p.locator(`#tc-base-grade .jovem[data-id="${dispensado}"]`).count(), 0, onde + ": o dispensado sai");
    agora = await lugar(p);
    assert.equal(agora.rolada, Math.min(naBase, agora.maximo), onde + ": o lugar guardado depois da dispensa");
    assert.ok(agora.rolada > 100, onde);
    await semFalha(p, onde);
  }
  await p.close();
});

test("uma dispensa ou uma proposta armada não passa por um redesenho: depois dele, um clique só arma de novo", async () => {
  const { p } = await ambiente.carreiraSalva();
  await p.setViewportSize({ width: 1100, height: 800 });
  await contarComandos(p);
  const armaSo = async (onde, botao, frase) => {
    assert.match(await botao.textContent(), /^(Dispensar|Propor )/, onde + ": o botão na primeira forma");
    await botao.click();
    assert.ok((await statusDaPagina(p)).startsWith(frase), onde + ": " + await statusDaPagina(p));
  };

  // Armed in the Base tab, then the own club's page in Times.
  await abrirAba(p, "base");
  const id = await p.locator("#base-grade .jovem").first().getAttribute("data-id");
  await p.click(`#base-grade .jovem[data-id="${id}"] button.secundario`);
  await abrirClube(p, SEU, "base");
  const naPagina = p.locator(`#tc-base-grade .jovem[data-id="${id}"] button.secundario`);
  await armaSo("da aba Base para a página do clube", naPagina, "Clique de novo para dispensar ");
  // Armed on the club's page, then the tab left and shown again.
  await p.click('#atalhos .atalho[data-aba="clube"]');
  await abrirAba(p, "times");
  await armaSo("a página do clube mostrada de novo", naPagina, "Clique de novo para dispensar ");
  assert.equal(await enviados(p, "dispensar"), 0, "ninguém dispensado com um clique");

  // A rival's boy: the offer armed, the tab left and shown again.
  await abrirClube(p, RIVAL, "base");
  const propor = p.locator("#tc-base-grade .acao-propor:not([disabled])").first();
  const garoto = await propor.evaluate((b) => b.closest(".jovem").dataset.id);
  await propor.click();
  await p.click('#atalhos .atalho[data-aba="clube"]');
  await abrirAba(p, "times");
  await armaSo("a proposta depois de voltar", p.locator(`#tc-base-grade .jovem[data-id="${garoto}"] .acao-propor`),
    "Clique de novo para propor ");
  assert.equal(await enviados(p, "base_propor"), 0, "nada comprado com um clique");
  await semFalha(p, "armados");
  await p.close();
});

test("um clique duplo não confirma: Dispensar, Propor e Aposentar só armam, um clique depois confirma, e Promover promove uma vez", async () => {
  const { p } = await ambiente.carreiraSalva((s) => { s.clubes[s.clube].caixa = 5e9; });
  await p.setViewportSize({ width: 1100, height: 800 });
  await contarComandos(p);

  await abrirAba(p, "base");
  const [a, b] = await p.$$eval("#base-grade .jovem", (cs) => cs.map((c) => c.dataset.id));
  const dispensar = p.locator(`#base-grade .jovem[data-id="${a}"] button.secundario`);
  await dispensar.dblclick();
  assert.equal(await dispensar.textContent(), "Confirmar dispensa", "o clique duplo arma");
  assert.ok((await statusDaPagina(p)).startsWith("Clique de novo para dispensar "), await statusDaPagina(p));
  assert.equal(await enviados(p, "dispensar"), 0, "o clique duplo não dispensa");
  await esperarAsCargas(p, () => dispensar.click(), "a dispensa");
  assert.equal(await enviados(p, "dispensar"), 1, "um clique depois dispensa");
  assert.equal(await p.locator(`#base-grade .jovem[data-id="${a}"]`).count(), 0);

  await esperarAsCargas(p, () => p.dblclick(`#base-grade .jovem[data-id="${b}"] button.primario`), "a promoção");
  assert.equal(await enviados(p, "promover"), 1, "uma promoção pelo clique duplo");
  assert.ok(!(await statusDaPagina(p)).startsWith("Erro"), await statusDaPagina(p));

  // The oldest player's card: retiring him.
  await abrirAba(p, "elenco");
  const veterano = await p.evaluate(() => estado.elenco.slice().sort((x, y) => y.idade - x.idade)[0].id);
  await esperarAsCargas(p, () => p.click(`#tabela-elenco tr[data-id="${veterano}"] .nome-jogador`), "a ficha");
  await p.dblclick("#ficha-aposentar");
  assert.deepEqual([await p.textContent("#ficha-aposentar"), await p.isVisible("#ficha-garoto"), await enviados(p, "aposentar")],
    ["Confirmar aposentadoria", true, 0], "o clique duplo arma a aposentadoria");
  // The name field opens before the button and moves it: the second click of that double
  // click fell beside it. Where one falls on it, it is a click of detail 2, which confirms nothing.
  await p.$eval("#ficha-aposentar", (b) => b.dispatchEvent(new MouseEvent("click", { bubbles: true, detail: 2 })));
  assert.equal(await enviados(p, "aposentar"), 0, "o segundo clique de um clique duplo não aposenta");
  await esperarAsCargas(p, () => p.click("#ficha-aposentar"), "a aposentadoria");
  assert.equal(await enviados(p, "aposentar"), 1, "um clique depois aposenta");

  await abrirClube(p, RIVAL, "base");
  const propor = p.locator("#tc-base-grade .acao-propor:not([disabled])").first();
  await propor.dblclick();
  assert.match(await propor.textContent(), /^Confirmar /, "o clique duplo arma a proposta");
  assert.equal(await enviados(p, "base_propor"), 0, "o clique duplo não compra");
  await esperarAsCargas(p, () => propor.click(), "a proposta");
  assert.equal(await enviados(p, "base_propor"), 1, "um clique depois propõe");
  await semFalha(p, "cliques duplos");
  await p.close();
});

// ---------------------------------------------------------------- the negotiation

test("uma compra aceita a partir da página de um rival a desenha de novo sem o jogador, no mesmo lugar", async () => {
  const { p } = await ambiente.carreiraSalva((s) => { s.clubes[s.clube].caixa = 5e9; });
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    await abrirClube(p, RIVAL);
    const fundo = await rolarAte(p, 1e6);
    assert.ok(fundo > 100, onde + ": a página rola (" + fundo + ")");
    // A reserve in view at the foot of the squad that the coach can buy.
    const id = await p.evaluate(async () => {
      const painel = document.querySelector("#painel").getBoundingClientRect();
      for (const tr of Array.from(document.querySelectorAll("#tabela-time tbody tr.reserva")).reverse()) {
        const r = tr.getBoundingClientRect();
        if (r.top < painel.top || r.bottom > painel.bottom) continue;
        const av = await chamar("mercado_avaliar", { id: Number(tr.dataset.id) });
        if (!av.recusa) return tr.dataset.id;
      }
      return null;
    });
    assert.ok(id, onde + ": um reserva à venda à vista");
    await esperarAsCargas(p, () => p.click(`#tabela-time tr[data-id="${id}"] .nome-jogador`), "a ficha");
    await esperarAsCargas(p, () => p.click("#ficha-negociar"), "a negociação");
    await esperarAsCargas(p, () => p.click("#neg-enviar"), "a compra e a página de novo");
    assert.equal(await p.getAttribute("#neg-resposta", "class"), "neg-resposta sim", onde + ": " + await p.textContent("#neg-resposta"));
    assert.equal(await p.locator(`#tabela-time tr[data-id="${id}"]`).count(), 0, onde + ": o comprado sai do elenco do rival");
    const agora = await lugar(p);
    assert.equal(agora.rolada, Math.min(fundo, agora.maximo), onde + ": a página no mesmo lugar");
    await p.click("#neg-cancelar");
    await semFalha(p, onde);
  }
  await p.close();
});

test("com a proposta no ar, as abas de modo não religam o envio, e a resposta que chega com outra negociação aberta não mexe nela", async () => {
  const { p } = await ambiente.carreiraSalva((s) => { s.clubes[s.clube].caixa = 5e9; });
  await p.setViewportSize({ width: 1100, height: 800 });
  await abrirAba(p, "mercado");
  await esperarAsCargas(p, () => p.check("#f-negociaveis"), "só quem eu alcanço");
  const [a, b] = await p.$$eval("#tabela-mercado tbody tr", (trs) => trs.map((tr) => tr.dataset.id));
  const negociar = (id) => esperarAsCargas(p, () => p.click(`#tabela-mercado tr[data-id="${id}"] .acao`), "a negociação");

  await negociar(a);
  await segurar(p, "mercado_propor");
  await p.click("#neg-enviar");
  await esperarNaPagina(p, () => window.__segura.chegou, "a proposta no ar");
  const passos = [await p.isDisabled("#neg-enviar")];
  for (const modo of ["emprestimo", "compra"]) {
    await p.click(`.neg-abas .aba[data-modo="${modo}"]`);
    passos.push(await p.isDisabled("#neg-enviar"));
  }
  assert.deepEqual(passos, [true, true, true], "Enviar proposta desligado até a resposta, nas duas abas");

  // Closed, another player's negotiation opened, and then the first answer comes.
  await p.click("#neg-cancelar");
  await negociar(b);
  const aberta = () => p.evaluate(() => ({
    resposta: document.querySelector("#neg-resposta").hidden,
    desligado: document.querySelector("#neg-enviar").disabled,
    valor: document.querySelector("#neg-valor").value,
    nome: document.querySelector("#neg-nome").textContent,
  }));
  const antes = await aberta();
  assert.deepEqual([antes.resposta, antes.desligado], [true, false], "a segunda negociação aberta");
  await esperarAsCargas(p, () => soltar(p), "a primeira compra e o mercado de novo");
  assert.deepEqual(await aberta(), antes, "a resposta da primeira não mexe na segunda");
  assert.equal(await p.locator(`#tabela-mercado tr[data-id="${a}"]`).count(), 0, "o primeiro comprado sai da busca");
  await p.click("#neg-cancelar");
  await semFalha(p, "no ar");
  await p.close();
});
