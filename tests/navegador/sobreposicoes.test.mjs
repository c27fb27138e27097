// The keys while an overlay stands over the page, at the window's own size and at its
// minimum (1100×800, 1024×768): the round's result opens with the focus on "Continuar",
// which Enter or Space closes with what its click does, and which takes the focus back when
// a card or a negotiation opened over it closes, and no Enter for a moment once uncovered;
// Tab walks the overlay on top and enters it from outside; the negotiation with the focus on
// "Enviar proposta", or on "Fechar" when the purchase is blocked; an Enter or a Space aimed
// at anything behind an open overlay (an armed "Dispensar", a tab, a header) does nothing;
// inside the dismissal its own buttons take the keys, the digits still switch the tab
// behind it, and Escape leaves it, and the club page behind it, where they are.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, esperarAsCargas, TAMANHOS, esperarNaPagina, abrirAba, contarComandos, enviados, semFalha,
  esperarOResultadoOuvir, paginaComCarreiraNova } from "./ambiente.mjs";

let ambiente;

before(async () => {
  ambiente = await abrirAmbiente("qv-sobreposicoes-");
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// Where the focus is, by id (or its text, for a button without one), and whether it lies
// inside the overlay `sobreposicao`, inside its box's visible part and inside the window.
function foco(sobreposicao) {
  const a = document.activeElement;
  const caixa = document.querySelector(sobreposicao + " .modal-caixa");
  const c = caixa.getBoundingClientRect();
  const r = a.getBoundingClientRect();
  return {
    id: a.id || a.textContent.trim(),
    dentro: caixa.contains(a),
    aVista: r.height > 0 && r.top >= c.top - 0.5 && r.bottom <= c.bottom + 0.5 && r.bottom <= innerHeight + 0.5 &&
      r.right <= innerWidth + 0.5,
    rolada: caixa.scrollTop + Array.from(caixa.querySelectorAll("*")).reduce((s, e) => s + e.scrollTop, 0),
  };
}

// A key's click, a tab's switch, a header's sort and a command's sending all happen while
// the key is dispatched, before keyboard.press returns: what the keys below did not do is
// read at once, with no wait.

// ---------------------------------------------------------------- the round's result

// From the advance to the result: a watched match skipped with Escape, a counted round
// run to its end with Space and closed with Enter.
async function ateOResultado(p) {
  await esperarNaPagina(p, () => !document.querySelector("#ao-vivo").hidden || !document.querySelector("#modal").hidden, "o dia");
  if (await p.evaluate(() => Boolean(viva))) {
    await p.keyboard.press("Escape");
  } else if (await p.evaluate(() => !document.querySelector("#ao-vivo").hidden)) {
    await p.keyboard.press(" ");
    await esperarNaPagina(p, () => !vivo || vivo.progresso >= 1, "o fim da contagem");
    await p.keyboard.press("Enter");
  }
  await esperarNaPagina(p, () => !document.querySelector("#modal").hidden, "o resultado");
}

// At a window size, the day played by Space with the focus on nothing, to its result.
async function oDiaJogadoAte(p, largura, altura) {
  await p.setViewportSize({ width: largura, height: altura });
  await p.evaluate(() => document.activeElement.blur());
  await p.keyboard.press(" ");
  await ateOResultado(p);
}

const garotos = (p) => p.evaluate(() => document.querySelectorAll("#base-grade .jovem").length);

test("o resultado abre com o foco em Continuar, Enter ou Espaço nele fecham com o que o clique faz, e nada atrás dele é clicado", async () => {
  const { p } = await ambiente.carreiraSalva();
  await contarComandos(p);
  for (const [i, [largura, altura]] of TAMANHOS.entries()) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    // A release armed in the Base tab, its button keeping the focus: Space plays the day.
    await abrirAba(p, "base");
    const n = await garotos(p);
    assert.ok(n > 0, onde + ": garotos na base");
    const armado = p.locator("#base-grade .jovem").first().locator(".jovem-rodape button.secundario");
    await armado.click();
    assert.equal(await armado.textContent(), "Confirmar dispensa", onde);
    await p.keyboard.press(" ");
    await ateOResultado(p);
    assert.deepEqual(await p.evaluate(foco, "#modal"), { id: "modal-fechar", dentro: true, aVista: true, rolada: 0 },
      onde + ": o foco em Continuar, à vista, a caixa do topo");

    // Aimed behind the result, at the armed release and at a tab: nothing is clicked.
    for (const atras of [armado, p.locator('#atalhos .atalho[data-aba="elenco"]')]) {
      await atras.focus();
      await p.keyboard.press("Enter");
      await p.keyboard.press(" ");
    }
    assert.deepEqual(await p.evaluate(() => [document.querySelector("#modal").hidden, abaAtiva()]), [false, "base"],
      onde + ": o resultado aberto, a aba a mesma");
    assert.equal(await enviados(p, "dispensar"), 0, onde + ": ninguém dispensado por trás do resultado");

    // Enter (then, at the other size, Space) on "Continuar": closed, and the tab drawn again.
    await p.focus("#modal-fechar");
    await esperarOResultadoOuvir(p);
    await esperarAsCargas(p, () => p.keyboard.press(i === 0 ? "Enter" : " "), "o resultado fechado");
    assert.deepEqual(await p.evaluate(() => [document.querySelector("#modal").hidden,
      document.querySelector("#btn-avancar").disabled,
      Array.from(document.querySelectorAll("#base-grade button")).some((b) => b.textContent === "Confirmar dispensa")]),
    [true, false, false], onde + ": fechado, o avanço livre, a base desenhada de novo");
    assert.equal(await garotos(p), n, onde);
  }
  await semFalha(p);
  await p.close();
});

test("um jogador aberto do resultado, e a negociação aberta da ficha dele, devolvem ao fechar o foco a Continuar, que o Enter fecha", async () => {
  const { p } = await ambiente.carreiraSalva();
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await oDiaJogadoAte(p, largura, altura);
    if (!(await p.evaluate(() => document.querySelector("#modal-notas").open))) await p.click("#modal-notas > summary");
    const rival = p.locator("#modal-notas-corpo .nota-linha:not(.seu) .nome-jogador").first();
    const abrirRival = () => esperarAsCargas(p, () => rival.click(), "a ficha");
    const voltouAContinuar = async (como) => {
      assert.deepEqual(await p.evaluate(() => [document.querySelector("#ficha").hidden, document.querySelector("#negociar").hidden,
        document.activeElement.id]), [true, true, "modal-fechar"], onde + ": " + como + " devolve o foco a Continuar");
    };
    // The card closed by its button's click, by Enter on it, and by a click beside its box.
    const fechos = [
      ["o clique em Fechar", () => p.click("#ficha-fechar")],
      ["o Enter em Fechar", () => p.keyboard.press("Enter")],
      ["o clique fora da caixa", () => p.mouse.click(3, 3)],
    ];
    for (const [como, fechar] of fechos) {
      await abrirRival();
      assert.equal(await p.evaluate(() => document.activeElement.id), "ficha-fechar", onde + ": a ficha com o foco em Fechar");
      await fechar();
      await voltouAContinuar(como);
    }
    // "Negociar" swaps the card for the negotiation, which its "Fechar" closes.
    await abrirRival();
    await esperarAsCargas(p, () => p.click("#ficha-negociar"), "a negociação");
    assert.equal(await p.isVisible("#negociar"), true, onde + ": a negociação sobre o resultado");
    await p.click("#neg-cancelar");
    await voltouAContinuar("o Fechar da negociação");

    await esperarOResultadoOuvir(p);
    await p.keyboard.press("Enter");
    assert.equal(await p.evaluate(() => document.querySelector("#modal").hidden), true, onde + ": o Enter fecha o resultado");
  }
  await semFalha(p);
  await p.close();
});

test("o resultado descoberto por uma ficha que fecha não toma Enter no primeiro instante, por mais tempo que a ficha tenha ficado aberta", async () => {
  // A page of its own on a fake clock: the result, the card over it and its closing each a
  // second apart, so that only a moment counted from the uncovering holds the Enter.
  const q = await paginaComCarreiraNova(ambiente, async (pg) => {
    await pg.clock.install({ time: new Date("2026-12-17T12:00:00Z") });
    await pg.clock.pauseAt(new Date("2026-12-17T12:00:05Z"));
  });
  const meu = await q.evaluate(async () => (await chamar("elenco", { clube: null }))[0]);
  const nota = { id: meu.id, nome: meu.nome, sigla: "CAS", posicao: "ZAG", casa: true, nota: 6.5, gols: 0,
    assistencias: 0, amarelos: 0, vermelho: false, seu: true };
  const dia = { rodada: 3, meio_de_semana: false, mensagens: [], copa: [], continental: [], jogos: [], selecao: [],
    seu_jogo: { mandante: "Casa", visitante: "Fora", placar: [1, 0], artilheiros: [], craque: null, posse: [50, 50],
      chutes: [1, 1], no_gol: [1, 0], faltas: [0, 0], notas: [nota] } };
  const abertasEFoco = () => q.evaluate(() => [document.querySelector("#modal").hidden, document.querySelector("#ficha").hidden,
    document.activeElement.id]);
  const fechos = [
    ["o Enter em Fechar", () => q.keyboard.press("Enter")],
    ["o clique em Fechar", () => q.click("#ficha-fechar")],
    ["o clique fora da caixa", () => q.mouse.click(3, 3)],
  ];
  for (const [como, fechar] of fechos) {
    await q.evaluate((r) => mostrarResultado(r), dia);
    await q.clock.runFor(1000);
    if (!(await q.evaluate(() => document.querySelector("#modal-notas").open))) await q.click("#modal-notas > summary");
    await esperarAsCargas(q, () => q.click("#modal-notas-corpo .nome-jogador"), "a ficha");
    assert.deepEqual(await abertasEFoco(), [false, false, "ficha-fechar"], como + ": a ficha sobre o resultado");
    await q.clock.runFor(1000);
    await fechar();
    assert.deepEqual(await abertasEFoco(), [false, true, "modal-fechar"], como + ": a ficha fechada, o foco em Continuar");
    await q.clock.runFor(250);
    await q.keyboard.press("Enter");
    assert.equal(await q.isVisible("#modal"), true, como + ": um Enter 250 ms depois não fecha o resultado");
    await q.clock.runFor(1000);
    // The Club tab behind it, drawn from the dashboard: closing asks the core nothing.
    await q.keyboard.press("Enter");
    assert.equal(await q.isVisible("#modal"), false, como + ": um Enter depois fecha");
  }
  await semFalha(q);
  await q.close();
});

// The overlay's places for the focus, in the document's order, each named as `aqui` names
// the focus: its id, or its text for a control without one.
const lugaresDe = (p, sobreposicao) => p.evaluate((s) => Array.from(document.querySelector(s)
  .querySelectorAll("button, input, select, textarea, summary, a[href], [tabindex]"))
  .filter((e) => !e.disabled && e.tabIndex >= 0 && e.checkVisibility({ visibilityProperty: true }))
  .map((e) => e.id || e.textContent.trim().slice(0, 30)), sobreposicao);

// Where the focus is, marked "FORA " when it lies outside the overlay.
const aqui = (p, sobreposicao) => p.evaluate((s) => {
  const a = document.activeElement;
  return (document.querySelector(s).contains(a) ? "" : "FORA ") + (a.id || a.textContent.trim().slice(0, 30));
}, sobreposicao);

// Tab pressed as many times as the overlay has places for the focus, then Shift+Tab as
// many: every stop inside the overlay, the forward round ends where it began, and the way
// back walks it in reverse.
async function umaVoltaDeTab(p, sobreposicao, onde) {
  const lugares = (await lugaresDe(p, sobreposicao)).length;
  assert.ok(lugares >= 2, onde + ": lugares para o foco em " + sobreposicao);
  const inicio = await aqui(p, sobreposicao);
  const ida = [];
  for (let i = 0; i < lugares; i++) {
    await p.keyboard.press("Tab");
    ida.push(await aqui(p, sobreposicao));
  }
  const volta = [];
  for (let i = 0; i < lugares; i++) {
    await p.keyboard.press("Shift+Tab");
    volta.push(await aqui(p, sobreposicao));
  }
  assert.ok(![inicio, ...ida, ...volta].some((l) => l.startsWith("FORA ")), onde + ": " + [inicio, ...ida].join(" → "));
  assert.equal(ida[lugares - 1], inicio, onde + ": a volta do Tab termina onde começou");
  assert.deepEqual(volta, [...ida.slice(0, -1).reverse(), inicio], onde + ": o Shift+Tab faz o caminho de volta");
}

// Where the focus may stand outside the overlay on top: the page's body (as a watched match
// leaves it), a tab of the bar behind, or "Continuar" of the result beneath a card.
const FORAS = {
  "o corpo da página": () => document.activeElement.blur(),
  "uma aba atrás": () => document.querySelector('#atalhos .atalho[data-aba="elenco"]').focus(),
  "o Continuar debaixo": () => document.querySelector("#modal-fechar").focus(),
};

// From each of those places, Tab enters the overlay at its first place and Shift+Tab at its
// last; the focus is left on the page's body.
async function tabDeFora(p, sobreposicao, foras, onde) {
  for (const fora of foras) {
    for (const [tecla, primeiro] of [["Tab", true], ["Shift+Tab", false]]) {
      await p.evaluate(`(${FORAS[fora].toString()})()`);
      const antes = await aqui(p, sobreposicao);
      assert.ok(antes.startsWith("FORA "), `${onde}: o foco começa fora, em ${fora}: ${antes}`);
      const lugares = await lugaresDe(p, sobreposicao);
      await p.keyboard.press(tecla);
      assert.equal(await aqui(p, sobreposicao), primeiro ? lugares[0] : lugares.at(-1),
        `${onde}: ${tecla} de ${fora} entra em ${sobreposicao}`);
    }
  }
  await p.evaluate(() => document.activeElement.blur());
}

test("Tab e Shift+Tab ficam dentro da sobreposição de cima, e entram nela de fora: a partida, o resultado, uma ficha sobre ele e a negociação", async () => {
  const { p } = await ambiente.carreiraSalva();
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    await p.evaluate(() => document.activeElement.blur());
    await p.keyboard.press(" ");
    await esperarNaPagina(p, () => !document.querySelector("#ao-vivo").hidden || !document.querySelector("#modal").hidden, "o dia");
    if (await p.isVisible("#ao-vivo")) {
      await tabDeFora(p, "#ao-vivo", ["o corpo da página", "uma aba atrás"], onde + ", o dia contado ou jogado");
    }
    await ateOResultado(p);
    await tabDeFora(p, "#modal", ["o corpo da página", "uma aba atrás"], onde + ", o resultado");
    await p.focus("#modal-fechar");
    await umaVoltaDeTab(p, "#modal", onde + ", o resultado");
    if (!(await p.evaluate(() => document.querySelector("#modal-notas").open))) await p.click("#modal-notas > summary");
    await esperarAsCargas(p, () => p.click("#modal-notas-corpo .nota-linha:not(.seu) .nome-jogador"), "a ficha");
    await umaVoltaDeTab(p, "#ficha", onde + ", a ficha sobre o resultado");
    await tabDeFora(p, "#ficha", Object.keys(FORAS), onde + ", a ficha sobre o resultado");
    await esperarAsCargas(p, () => p.click("#ficha-negociar"), "a negociação");
    await umaVoltaDeTab(p, "#negociar", onde + ", a negociação sobre o resultado");
    await tabDeFora(p, "#negociar", Object.keys(FORAS), onde + ", a negociação sobre o resultado");
    await p.click("#neg-cancelar");
    await p.click("#modal-fechar");
    await esperarNaPagina(p, () => document.querySelector("#modal").hidden && !document.querySelector("#btn-avancar").disabled,
      "o resultado fechado");
  }
  await semFalha(p);
  await p.close();
});

// ---------------------------------------------------------------- the negotiation

test("a negociação abre com o foco em Enviar proposta, ou em Fechar com a compra e o empréstimo bloqueados, e Enter atrás dela não a abre de novo", async () => {
  // A club of no standing: the bigger clubs' stars and starters are out of its reach.
  const { p } = await ambiente.carreiraSalva((s) => { s.clubes[s.clube].reputacao = 1; });
  await abrirAba(p, "mercado");
  // One he can buy ("Pedem de você" priced), one neither bought nor lent.
  const [livre, bloqueado] = await p.evaluate(() => {
    const linhas = Array.from(document.querySelectorAll("#tabela-mercado tbody tr"));
    return [linhas.find((tr) => tr.children[7].textContent !== "—"), linhas.find((tr) => tr.classList.contains("fora-de-alcance"))]
      .map((tr) => tr && tr.dataset.id);
  });
  assert.ok(livre && bloqueado, "uma linha à venda para ele e uma fora do alcance");
  await contarComandos(p);
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    const negociar = (id) => p.locator(`#tabela-mercado tr[data-id="${id}"] .acao`);

    await esperarAsCargas(p, () => negociar(livre).click(), "a negociação");
    assert.deepEqual(await p.evaluate(foco, "#negociar"), { id: "neg-enviar", dentro: true, aVista: true, rolada: 0 }, onde);
    await p.keyboard.press("Escape");

    await esperarAsCargas(p, () => negociar(bloqueado).click(), "a negociação bloqueada");
    assert.equal(await p.isDisabled("#neg-enviar"), true, onde + ": Enviar proposta desligado");
    assert.deepEqual(await p.evaluate(foco, "#negociar"), { id: "neg-cancelar", dentro: true, aVista: true, rolada: 0 },
      onde + ": o foco em Fechar, dentro da negociação");

    // A wage typed, then the keys aimed at the row's "Negociar" behind: nothing reopens.
    await p.fill("#neg-salario", "123");
    const avaliacoes = await enviados(p, "mercado_avaliar");
    await negociar(bloqueado).focus();
    await p.keyboard.press("Enter");
    await p.keyboard.press(" ");
    assert.deepEqual([await enviados(p, "mercado_avaliar"), await p.inputValue("#neg-salario"), await p.isVisible("#negociar")],
      [avaliacoes, "123", true], onde + ": a negociação como estava");
    // Inside the overlay the keys keep their action: Enter on "Fechar" closes it.
    await p.focus("#neg-cancelar");
    await p.keyboard.press("Enter");
    assert.equal(await p.isVisible("#negociar"), false, onde + ": Enter em Fechar fecha");
  }
  await semFalha(p);
  await p.close();
});

// ---------------------------------------------------------------- the dismissal

test("com a demissão aberta, os seus botões tomam as teclas, os dígitos trocam a aba atrás, nada atrás é acionado e o Escape não tira a página do clube", async () => {
  let opcoes;
  const { p } = await ambiente.carreiraSalva((s) => {
    const meu = s.clubes[s.clube];
    opcoes = s.clubes.filter((c) => c.id !== s.clube && c.pais === meu.pais && c.divisao === meu.divisao).slice(0, 2);
    s.demissao = { clube: s.clube, nome: meu.nome, motivo: "a diretoria perdeu a paciência", temporada: s.temporada,
      rodada: 0, opcoes: opcoes.map((c) => c.id) };
  });
  await contarComandos(p);
  const aberta = () => p.evaluate(() => !document.querySelector("#demissao").hidden);
  assert.equal(await aberta(), true, "a demissão abre ao entrar");
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });

    // "3" opens the squad behind it; Enter and Space on its header, or on a tab, do nothing.
    await esperarAsCargas(p, () => p.keyboard.press("3"), "o elenco por trás");
    assert.equal(await p.evaluate(() => abaAtiva()), "elenco", onde + ": o dígito troca a aba atrás da demissão");
    const hab = '#tabela-elenco th[data-col="habilidade"]';
    await p.focus(hab);
    await p.keyboard.press("Enter");
    await p.keyboard.press(" ");
    await p.focus('#atalhos .atalho[data-aba="base"]');
    await p.keyboard.press("Enter");
    await p.keyboard.press(" ");
    assert.deepEqual([await p.evaluate(() => [estado.ordem.col, abaAtiva()]), await aberta()],
      [[null, "elenco"], true], onde + ": nada atrás da demissão acionado");

    // Inside it, Enter on "Ver o mundo antes de decidir" does what its click does.
    await p.focus("#demissao-depois");
    await p.keyboard.press("Enter");
    assert.equal(await aberta(), false, onde + ": Enter em Ver o mundo esconde a demissão");

    // A club page open in Times, the dismissal shown over it (as "Continuar" after a day
    // shows a new one): Escape leaves both where they are.
    await abrirAba(p, "times");
    await esperarNaPagina(p, () => document.querySelectorAll("#times-grade .time-cartao").length > 5, "a lista de times");
    await esperarAsCargas(p, () => p.click(`#times-grade .time-cartao[data-id="${opcoes[0].id}"]`), "a página do clube");
    await p.evaluate(() => abrirDemissao());
    await p.keyboard.press("Escape");
    assert.deepEqual(await p.evaluate(() => [!document.querySelector("#demissao").hidden, times.aberto,
      document.querySelector("#times-clube").hidden]), [true, opcoes[0].id, false],
    onde + ": a demissão aberta e a página do clube atrás dela");
    await p.focus("#demissao-depois");
    await p.keyboard.press(" ");
    assert.equal(await aberta(), false, onde + ": Espaço em Ver o mundo esconde a demissão");
    await esperarAsCargas(p, () => p.click("#times-voltar"), "a lista de volta");
    await p.click('#atalhos .atalho[data-aba="clube"]');
    await p.click("#aviso-demissao-abrir");
  }
  assert.equal(await enviados(p, "aceitar_recolocacao"), 0);

  // A club chosen by the keyboard.
  await p.focus(`.demissao-opcao[data-clube="${opcoes[1].id}"]`);
  await esperarAsCargas(p, () => p.keyboard.press("Enter"), "o clube novo");
  await esperarNaPagina(p, () => document.querySelector("#status").textContent.startsWith("Você assumiu o "), "o clube assumido");
  assert.equal(await aberta(), false);
  await semFalha(p);
  await p.close();
});
