// The look of the round's result, the leaders' lists, the finances book, the negotiation
// and the live match's statistics, measured in Chromium at the window's two sizes: each
// screen's measures read from the computed styles, and the names and hints that must not
// be cut measured by their boxes. One career played to the 15th round serves every test.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  abrirAmbiente, paginaComCarreiraNova, TAMANHOS, abrirAba, esperarNaPagina, semFalha, medidasQueDiferem, OPCIONAL,
  comARegra,
} from "./ambiente.mjs";

let ambiente, p;

let resultado, lideres;

before(async () => {
  ambiente = await abrirAmbiente("qv-navegador-aparencia-");
  p = await paginaComCarreiraNova(ambiente);
  lideres = { 7: await lerLideres(7) };
  resultado = await jogarAte(15);
  lideres[15] = await lerLideres(15);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// Plays days until the user's division has `rodadas` rounds played; answers the last
// weekend's result that brought a round's eleven.
async function jogarAte(rodadas) {
  return p.evaluate(async (alvo) => {
    let comSelecao = null;
    for (;;) {
      const painel = await chamar("painel");
      const e = await chamar("estatisticas", { divisao: painel.divisao, pais: null });
      if (e.rodadas_jogadas >= alvo) break;
      const r = await chamar("avancar");
      if (r.selecao && r.selecao.length) comSelecao = r;
    }
    aplicarPainel(await chamar("painel"));
    return comSelecao;
  }, rodadas);
}

// The rows of each screen in the shared table's format; a row marked OPCIONAL judges its
// elements when there are some.
const FRACO = "rgb(157, 179, 163)";
const DESTAQUE = "rgb(255, 210, 74)";

// Names cut: a name whose text is wider than its box (its ellipsis shows), or whose box
// runs past its line's end.
const cortados = (seletorDaLista) => p.evaluate((s) => {
  const nomes = [...document.querySelectorAll(s + " .nome-jogador")];
  const cortado = (n) => {
    const linha = n.closest(".rank-linha").getBoundingClientRect();
    const r = n.getBoundingClientRect();
    return n.scrollWidth > n.clientWidth + 0.5 || r.right > linha.right + 0.5;
  };
  return { cortados: nomes.filter(cortado).length, total: nomes.length };
}, seletorDaLista);

const LINHA_DE_LIDERES = (tela, lista) => [
  [tela, lista + " .rank-linha", "colunas", "16 * * 34"],
  [tela, lista + " .rank-linha", "column-gap", "7px"],
  [tela, lista + " .rank-linha", "align-items", "center"],
  [tela, lista + " .rank-linha", "font-size", "12px"],
  [tela, lista + " .rank-linha", "padding-top", "1px"],
  [tela, lista + " .rank-linha", "padding-bottom", "1px"],
  [tela, lista + " .rank-linha.seu", "background-color", "rgb(26, 78, 48)", OPCIONAL],
  [tela, lista + " .rank-linha .nome-jogador", "white-space", "nowrap"],
  [tela, lista + " .rank-linha .nome-jogador", "text-overflow", "ellipsis"],
  [tela, lista + " .rank-linha .nome-jogador", "text-align", "left"],
  [tela, lista + " .rank-pos", "color", FRACO],
  [tela, lista + " .rank-pos", "text-align", "right"],
  [tela, lista + " .rank-pos", "font-variant-numeric", "tabular-nums"],
  [tela, lista + " .rank-clube", "color", FRACO],
  [tela, lista + " .rank-clube", "font-size", "10px"],
  [tela, lista + " .rank-num", "font-weight", "700"],
  [tela, lista + " .rank-num", "text-align", "right"],
  [tela, lista + " .rank-num", "font-variant-numeric", "tabular-nums"],
];

const LIDERES = [
  ...["#lid-artilheiros", "#lid-assistencias", "#lid-notas", "#lid-craques", "#lid-selecao-lista"]
    .flatMap((l) => LINHA_DE_LIDERES("tabela", l)),
  ["tabela", "#tab-liga-extras .selecao-layout", "colunas", "280-380 *"],
  ["tabela", "#tab-liga-extras .selecao-layout", "column-gap", "18px"],
  ["tabela", "#tab-liga-extras .selecao-layout", "align-items", "start"],
  ["tabela", "#lid-selecao-campo", "height", "340+"],
  // the Table tab's own selector row, not the market's filters
  ["tabela", "#linha-campeonato label", "font-size", "13px"],
  ["tabela", "#tab-campeonato", "font-size", "13px"],
];

const RESULTADO = [
  ["resultado", "#modal .placar-grande", "font-size", "30px"],
  ["resultado", "#modal .placar-grande", "font-weight", "700"],
  ["resultado", "#modal .placar-grande", "text-align", "center"],
  ["resultado", "#modal .placar-grande", "margin-top", "6px"],
  ["resultado", "#modal .placar-grande", "margin-bottom", "6px"],
  ["resultado", "#modal .artilheiros", "margin-bottom", "8px", OPCIONAL],
  ["resultado", "#modal .mk-am", "width", "6px", OPCIONAL],
  ["resultado", "#modal .mk-am", "height", "9px", OPCIONAL],
  ["resultado", "#modal .mk.ass", "color", "rgb(127, 196, 255)", OPCIONAL],
  ["resultado", "#modal .placar-times", "column-gap", "12px"],
  ["resultado", "#modal .placar-times > :first-child", "font-size", "15px"],
  ["resultado", "#modal .placar-times > :last-child", "text-align", "right"],
  ["resultado", "#modal .estat", "colunas", "60 * 60"],
  ["resultado", "#modal .estat", "column-gap", "8px"],
  ["resultado", "#modal .estat", "font-size", "12px"],
  ["resultado", "#modal .estat > :nth-child(2)", "text-align", "center"],
  ["resultado", "#modal .estat > :nth-child(2)", "color", FRACO],
  ["resultado", "#modal .estat > :last-child", "text-align", "right"],
  ["resultado", "#modal .craque", "font-size", "12px", OPCIONAL],
  ["resultado", "#modal-jogos", "max-height", "210px"],
  ["resultado", "#modal-jogos", "overflow-y", "auto"],
  ["resultado", "#modal-jogos", "margin-bottom", "14px"],
  ["resultado", "#modal-notas", "margin-top", "10px"],
  ["resultado", "#modal-notas", "margin-bottom", "14px"],
  ["resultado", "#modal-notas > summary", "font-size", "11px"],
  ["resultado", "#modal-notas > summary", "text-transform", "uppercase"],
  ["resultado", "#modal-notas-corpo", "column-gap", "14px"],
  ["resultado", "#modal .nota-linha", "colunas", "28 * * 30", OPCIONAL],
  ["resultado", "#modal .nota-linha", "column-gap", "6px", OPCIONAL],
  ["resultado", "#modal .nota-linha", "font-size", "12px", OPCIONAL],
  ["resultado", "#modal-selecao", "border-top-width", "1px"],
  ["resultado", "#modal-selecao", "padding-top", "10px"],
  ["resultado", "#modal-selecao", "padding-bottom", "12px"],
  // up to 340 px, not 300: at 300 a line of five names of twelve letters is cut on the pitch
  ["resultado", "#modal .selecao-layout", "colunas", "220-340 *"],
  ["resultado", "#modal-selecao-campo", "height", "280+"],
  ["resultado", "#modal-selecao-lista .rank-linha", "colunas", "30 * 20 * 34"],
  ["resultado", "#modal-selecao-lista .rank-linha", "column-gap", "8px"],
  ["resultado", "#modal-selecao-lista .rank-linha.eleito .rank-num", "color", DESTAQUE],
  ["resultado", "#modal-selecao-lista .rank-linha.eleito .nome-jogador", "color", DESTAQUE],
  ["resultado", "#modal .modal-rodape", "column-gap", "10px"],
];

const FINANCAS = [
  ["finanças", "#fin-corpo td.num", "text-align", "right"],
  ["finanças", "#fin-corpo td.num", "font-variant-numeric", "tabular-nums"],
  ["finanças", ".fin-livro thead th:nth-child(n+2)", "text-align", "right"],
  ["finanças", "#fin-corpo tr.separador td", "height", "8px"],
  ["finanças", "#fin-corpo tr.separador td", "padding-top", "0px"],
  ["finanças", "#fin-corpo tr.separador td", "border-bottom-width", "0px"],
  ["finanças", "#fin-corpo tr.soma td", "border-top-width", "1px"],
  ["finanças", "#fin-corpo tr.soma td", "font-weight", "600"],
  ["finanças", "#fin-corpo tr.total td", "border-top-width", "2px"],
  ["finanças", "#fin-corpo tr.total td", "font-weight", "700"],
  ["finanças", "#fin-corpo tr.total td", "font-size", "15px"],
  ["finanças", ".fin-grade", "column-gap", "18px"],
  ["finanças", ".fin-grade", "margin-top", "14px"],
  ["finanças", ".fin-grade", "align-items", "start"],
  ["finanças", ".fin-grade", "colunas", "* *"],
  ["finanças", ".fin-titulo", "font-size", "14px"],
  ["finanças", ".fin-titulo", "margin-bottom", "8px"],
  ["finanças", ".fin-barra .metrica", "font-size", "15px"],
  ["finanças", ".fin-barra .metrica .rot", "font-size", "10px"],
  ["finanças", ".fin-barra .metrica .rot", "text-transform", "uppercase"],
  ["finanças", ".obra", "border-top-left-radius", "6px"],
  ["finanças", ".obra", "padding-left", "14px"],
  ["finanças", ".obra", "padding-top", "12px"],
  ["finanças", ".obra", "margin-bottom", "10px"],
  ["finanças", ".obra-efeito", "font-size", "12px"],
  ["finanças", ".obra-efeito", "color", FRACO],
  ["finanças", ".obra-efeito", "line-height", "18px"],
  ["finanças", ".obra-efeito", "margin-top", "6px"],
  ["finanças", ".obra-efeito", "margin-bottom", "10px"],
  ["finanças", ".obra-topo", "column-gap", "10px"],
  ["finanças", ".obra-degraus", "column-gap", "3px"],
  ["finanças", ".obra-degraus > span", "border-top-left-radius", "2px"],
  ["finanças", ".obra-degraus > span:not(.on)", "background-color", "rgb(43, 95, 63)", OPCIONAL],
  ["finanças", ".obra-degraus > span.on", "background-color", "rgb(110, 224, 137)", OPCIONAL],
  ["finanças", "#fin-alerta", "padding-top", "10px"],
  ["finanças", "#fin-alerta", "padding-left", "14px"],
  ["finanças", "#fin-alerta", "margin-bottom", "12px"],
  ["finanças", "#fin-alerta", "border-top-left-radius", "6px"],
  ["finanças", "#fin-alerta", "font-size", "13px"],
  ["finanças", "#fin-alerta", "line-height", "19.5px"],
  ["finanças", "#fin-alerta", "border-left-width", "3px"],
  ["finanças", ".obra-degraus > span", "width", "14px"],
  ["finanças", ".obra-degraus > span", "height", "5px"],
];

const MERCADO = [
  ["mercado", "[data-aba='mercado'] .merc-barra", "background-color", "rgb(13, 58, 32)"],
  ["mercado", "[data-aba='mercado'] .merc-barra", "border-top-width", "1px"],
  ["mercado", "[data-aba='mercado'] .merc-barra", "column-gap", "18px"],
  ["mercado", "[data-aba='mercado'] .merc-barra", "padding", "8px 12px"],
  ["mercado", "[data-aba='mercado'] .merc-barra .metrica", "font-size", "15px"],
  ["mercado", "[data-aba='mercado'] .merc-barra .metrica .rot", "font-size", "10px"],
  ["mercado", "[data-aba='mercado'] .merc-barra .metrica .rot", "text-transform", "uppercase"],
  ["mercado", ".vitrine-item", "column-gap", "12px", OPCIONAL],
  ["mercado", "#merc-janela", "font-size", "14px"],
  ["mercado", "#merc-janela.aberta", "color", DESTAQUE, OPCIONAL],
  ["mercado", "#merc-janela.fechada", "color", "rgb(217, 139, 95)", OPCIONAL],
  ["mercado", "[data-aba='mercado'] .merc-filtros", "flex-wrap", "wrap"],
  ["mercado", "[data-aba='mercado'] .merc-filtros label", "font-size", "12px"],
  ["mercado", "[data-aba='mercado'] .merc-filtros select", "font-size", "12px"],
  ["mercado", "#f-texto", "min-width", "180px"],
  ["mercado", "[data-aba='mercado'] .merc-filtros input[type='number']", "width", "92px"],
  ["mercado", "#tabela-mercado .acao", "font-size", "11px"],
  // the search in the dense tables' 13 px and 7 px sides, but at the window's minimum (kept: below)
  ["mercado", "#tabela-mercado", "font-size", (l) => (l > 1060 ? "13px" : "12px")],
  ["mercado", "#tabela-mercado td", "padding-left", (l) => (l > 1060 ? "7px" : "5px")],
  ["mercado", "#tabela-mercado td", "padding-right", (l) => (l > 1060 ? "7px" : "5px")],
  ["mercado", "#tabela-mercado tr.fora-de-alcance", "opacity", "0.5", OPCIONAL],
];

const NEGOCIACAO = [
  ["negociação", "#negociar .neg-caixa", "width", "0-620"],
  ["negociação", "#neg-compra .neg-campo", "colunas", "130 150 *"],
  ["negociação", "#neg-valor", "text-align", "right"],
  ["negociação", "#neg-salario", "text-align", "right"],
  ["negociação", "#neg-resposta", "border-left-width", "3px"],
  ["negociação", "#neg-resposta", "padding-top", "9px"],
  ["negociação", "#neg-resposta", "padding-left", "11px"],
  ["negociação", "#neg-resposta", "font-size", "13px"],
  ["negociação", "#neg-enviar", "font-size", "14px"],
  ["negociação", "#neg-enviar", "background-color", DESTAQUE],
];

const ESTATISTICAS = [
  ["ao vivo", "#av-estat", "colunas", "48 * 48"],
  ["ao vivo", "#av-estat", "row-gap", "2px"],
  ["ao vivo", "#av-estat", "column-gap", "10px"],
  ["ao vivo", "#av-estat", "max-width", "300px"],
  ["ao vivo", "#av-estat", "margin-top", "10px"],
  ["ao vivo", "#av-estat > span", "font-size", "12px"],
  ["ao vivo", "#av-estat > span", "font-variant-numeric", "tabular-nums"],
  ["ao vivo", "#av-estat > span:nth-child(3n+1)", "text-align", "right"],
  ["ao vivo", "#av-estat > .rot", "text-align", "center"],
  ["ao vivo", "#av-estat > .rot", "color", "rgb(201, 217, 205)"],
  ["ao vivo", "#av-estat > .dir", "text-align", "left"],
  // the tab bar keeps its own labels' size
  ["ao vivo", "#atalhos .rot", "font-size", "10px"],
];

// The Table tab at a round: the names cut on the four leader cards and on the season's
// eleven, and the rows that differ, at both sizes.
async function lerLideres(rodada) {
  await jogarAte(rodada);
  await abrirAba(p, "tabela");
  await esperarNaPagina(p, () => document.querySelectorAll("#lid-artilheiros .rank-linha").length > 0, "os líderes");
  const figuras = { erros: [] };
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    const contas = [];
    for (const l of ["#lid-artilheiros", "#lid-assistencias", "#lid-notas", "#lid-craques"]) contas.push(await cortados(l));
    figuras[largura + "×" + altura] = {
      cortados: contas.reduce((s, c) => s + c.cortados, 0),
      total: contas.reduce((s, c) => s + c.total, 0),
      selecao: await cortados("#lid-selecao-lista"),
    };
    figuras.erros.push(...await medidasQueDiferem(p, LIDERES, `rodada ${rodada}`));
  }
  return figuras;
}

test("líderes da temporada: os quatro cartões e a seleção do campeonato não cortam nomes (rodadas 7 e 15)", async () => {
  console.log("medidas que diferem:", JSON.stringify([...lideres[7].erros, ...lideres[15].erros], null, 1));
  console.log("nomes cortados nos líderes:", JSON.stringify({ 7: { ...lideres[7], erros: undefined },
    15: { ...lideres[15], erros: undefined } }));
  for (const rodada of [7, 15]) {
    for (const [largura, altura] of TAMANHOS) {
      const tamanho = largura + "×" + altura;
      const f = lideres[rodada][tamanho];
      assert.equal(f.total, 40, `rodada ${rodada}, ${tamanho}: dez linhas em cada cartão`);
      assert.equal(f.cortados, 0, `rodada ${rodada}, ${tamanho}: ${f.cortados} de ${f.total} nomes cortados`);
      assert.equal(f.selecao.cortados, 0, `rodada ${rodada}, ${tamanho}: seleção do campeonato`);
    }
  }
  assert.deepEqual([...lideres[7].erros, ...lideres[15].erros], []);
  await semFalha(p);
});

test("resultado da rodada: o time da rodada ao lado do campinho sem nome cortado, e as medidas do resultado", async () => {
  assert.ok(resultado, "uma rodada com o time da rodada");
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    await p.evaluate((r) => {
      mostrarResultado(r);
      $("#modal-notas").open = true;
    }, resultado);
    await p.click("#modal-selecao-abrir");
    await esperarNaPagina(p, () => !$("#modal-selecao").hidden, "o time da rodada aberto");
    const lista = await cortados("#modal-selecao-lista");
    // nothing cut on the pitch either
    const noCampo = await p.$$eval("#modal-selecao-campo .cp-nome", (ns) => ns.filter((n) => n.scrollWidth > n.clientWidth + 0.5).length);
    figuras[largura + "×" + altura] = { lista, noCampo };
    erros.push(...await medidasQueDiferem(p, RESULTADO));
    await p.click("#modal-fechar");
  }
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("time da rodada:", JSON.stringify(figuras));
  for (const [tamanho, f] of Object.entries(figuras)) {
    assert.equal(f.lista.total, 11);
    assert.equal(f.lista.cortados, 0, `${tamanho}: ${f.lista.cortados} de 11 nomes cortados na lista`);
    assert.equal(f.noCampo, 0, `${tamanho}: nomes cortados no campinho`);
  }
  assert.deepEqual(erros, []);
  await semFalha(p);
});

test("finanças: os valores do livro alinhados à direita, em algarismos tabulares", async () => {
  await abrirAba(p, "financas");
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    figuras[largura + "×" + altura] = await p.$$eval("#fin-corpo td.num", (tds) =>
      [tds.filter((t) => getComputedStyle(t).textAlign === "right").length, tds.length]);
    erros.push(...await medidasQueDiferem(p, FINANCAS));
  }
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("valores do livro à direita:", JSON.stringify(figuras));
  for (const [tamanho, alinhados] of Object.entries(figuras)) assert.deepEqual(alinhados, [24, 24], tamanho);
  assert.deepEqual(erros, []);
});

test("mercado e negociação: a barra, os filtros e as dicas da proposta na linha do seu rótulo", async () => {
  await abrirAba(p, "mercado");
  await esperarNaPagina(p, () => document.querySelectorAll("#tabela-mercado tbody tr").length > 0, "a busca");
  const id = await p.evaluate(async () => {
    const alvos = await chamar("mercado_buscar", { filtro: { ...filtroAtual(), so_negociaveis: true } });
    return alvos[0].id;
  });
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    erros.push(...await medidasQueDiferem(p, MERCADO));
    await p.evaluate((i) => abrirNegociacao(i), id);
    await esperarNaPagina(p, () => !$("#negociar").hidden && $("#neg-preco-dica").textContent !== "", "a negociação");
    // Each hint on its label's row, and how many lines it takes.
    const dicas = await p.$$eval("#neg-compra .neg-campo", (linhas) => linhas.map((l) => {
      const rotulo = l.querySelector("label").getBoundingClientRect();
      const dica = [...l.children].find((c) => c.matches("span.fraco:not(.dinheiro-lido)"));
      const r = dica.getBoundingClientRect();
      const alturaDaLinha = parseFloat(getComputedStyle(dica).lineHeight);
      return { naLinhaDoRotulo: r.top < rotulo.bottom && r.bottom > rotulo.top, linhas: Math.round(r.height / alturaDaLinha) };
    }));
    figuras[largura + "×" + altura] = dicas;
    erros.push(...await medidasQueDiferem(p, NEGOCIACAO));
    await p.click("#neg-cancelar");
  }
  // The Cup tab's own selector row, not the market's filters.
  await abrirAba(p, "copa");
  erros.push(...await medidasQueDiferem(p, [
    ["copa", "#linha-pais-copa label", "font-size", "13px"],
    ["copa", "#copa-pais", "font-size", "13px"],
  ]));
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("dicas da proposta:", JSON.stringify(figuras));
  for (const [tamanho, dicas] of Object.entries(figuras)) {
    // each on its label's row, in the rest the label and the field leave it: two lines at most
    assert.deepEqual(dicas.map((d) => d.naLinhaDoRotulo), [true, true, true], tamanho);
    assert.ok(dicas.every((d) => d.linhas <= 2), tamanho + ": " + JSON.stringify(dicas));
  }
  assert.deepEqual(erros, []);
  await semFalha(p);
});

// The search's players and clubs cut by their ellipsis, of its rows.
const nomesCortadosNaBusca = () => p.evaluate(() => {
  const linhas = [...document.querySelectorAll("#tabela-mercado tbody tr")];
  const cortado = (e) => e.scrollWidth > e.clientWidth + 0.5;
  return {
    linhas: linhas.length,
    jogadores: linhas.filter((l) => cortado(l.querySelector(".nome-jogador"))).length,
    clubes: linhas.filter((l) => cortado(l.children[1])).length,
  };
});

// At the window's minimum the search keeps 12 px and 5 px sides: in the dense tables' 13 px
// with 7 px sides the figures would take the names' room.
test("a busca do mercado a 1024×768 em 13 px com 7 px dos lados cortaria nomes de jogadores e de clubes", async (t) => {
  await abrirAba(p, "mercado");
  await esperarNaPagina(p, () => document.querySelectorAll("#tabela-mercado tbody tr").length > 0, "a busca");
  try {
    await p.setViewportSize({ width: 1024, height: 768 });
    const hoje = await nomesCortadosNaBusca();
    const comOs13 = await comARegra(p, "#tabela-mercado { font-size: 13px; } " +
      "#tabela-mercado th, #tabela-mercado td { padding-left: 7px; padding-right: 7px; }", nomesCortadosNaBusca);
    t.diagnostic(`1024×768 busca em 12 px com 5 px dos lados: ${hoje.jogadores} jogadores e ${hoje.clubes} clubes ` +
      `cortados de ${hoje.linhas} linhas; em 13 px com 7 px: ${comOs13.jogadores} e ${comOs13.clubes}`);
    assert.deepEqual([hoje.jogadores, hoje.clubes], [0, 0], "hoje");
    assert.ok(comOs13.jogadores > 0 && comOs13.clubes > 0, JSON.stringify(comOs13));
  } finally {
    await p.setViewportSize({ width: 1100, height: 800 });
  }
});

test("partida ao vivo: os rótulos das estatísticas no tamanho do bloco, não no das abas", async () => {
  const erros = [], figuras = {};
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    await p.evaluate(() => {
      $("#ao-vivo").hidden = false;
      escreverEstatisticas({ posse: [55, 45], chutes: [9, 4], no_gol: [4, 1], desarmes: [12, 15], erros_passe: [7, 11] });
    });
    figuras[largura + "×" + altura] = await p.$$eval("#av-estat > .rot", (rs) => [...new Set(rs.map((r) => getComputedStyle(r).fontSize))]);
    erros.push(...await medidasQueDiferem(p, ESTATISTICAS));
    await p.evaluate(() => { $("#ao-vivo").hidden = true; });
  }
  console.log("medidas que diferem:", JSON.stringify(erros, null, 1));
  console.log("rótulos das estatísticas:", JSON.stringify(figuras));
  assert.deepEqual(erros, []);
});

test("a 860 px a seleção do campeonato empilha campinho e lista; a do resultado fica lado a lado", async () => {
  await p.setViewportSize({ width: 860, height: 768 });
  await abrirAba(p, "tabela");
  await esperarNaPagina(p, () => document.querySelectorAll("#lid-selecao-lista .rank-linha").length > 0, "a seleção");
  await p.evaluate((r) => mostrarResultado(r), resultado);
  await p.click("#modal-selecao-abrir");
  await esperarNaPagina(p, () => !$("#modal-selecao").hidden, "o time da rodada aberto");
  const erros = await medidasQueDiferem(p, [
    ["tabela", "#tab-liga-extras .selecao-layout", "colunas", "*"],
    ["resultado", "#modal .selecao-layout", "colunas", "220-340 *"],
  ]);
  await p.click("#modal-fechar");
  assert.deepEqual(erros, []);
  await semFalha(p);
});
