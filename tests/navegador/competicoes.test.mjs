// The competition screens in Chromium against the test server: a new career saved by the
// core, edited on disk where a test needs results, and loaded through the start screen.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, semFalha } from "./ambiente.mjs";

let base, fechar, carreiraSalva;

before(async () => {
  ({ base, fechar, carreiraSalva } = await abrirAmbiente("qv-navegador-competicoes-"));
});

after(async () => {
  if (fechar) await fechar();
});

// The club page asks commands of the squad screens. Where this build has none of them yet
// ("não encontrado"), the page gets an answer of their documented shape, built from the
// career's own club list, so that the page's side of them can be driven.
async function comandoDoServidor(cmd, args) {
  const r = await fetch(base + "/__ponte", { method: "POST", body: JSON.stringify(args ? { cmd, args } : { cmd }) });
  return (await r.json()).valor;
}
const SUBSTITUTOS = {
  perfil_clube: async (a) => {
    const clube = (await comandoDoServidor("clubes")).find((c) => c.id === a.clube);
    const painel = await comandoDoServidor("painel");
    return { clube, tabela: null, folha: clube.caixa + 1, seu: clube.id === painel.clube, ultimos: [],
      proximos: [{ rodada: 1, adversario: "Rival", sigla: "RIV", em_casa: false, placar: null, contra_voce: false }] };
  },
  base: async () => [],
  mercado_estado: async () => ({ aberta: true, proxima: "" }),
};
async function substituirOQueFalta(p) {
  await p.route("**/__ponte", async (rota) => {
    const { cmd, args } = JSON.parse(rota.request().postData());
    const resposta = await rota.fetch();
    const envelope = await resposta.json();
    if (envelope.ok || !SUBSTITUTOS[cmd] || !envelope.erro.includes("não encontrado")) {
      await rota.fulfill({ response: resposta });
      return;
    }
    await rota.fulfill({ response: resposta, json: { ok: true, valor: await SUBSTITUTOS[cmd](args) } });
  });
}

const carreira = async (mudar, preparar) => (await carreiraSalva(mudar, preparar)).p;

async function abrirAba(p, aba) {
  await p.click(`#atalhos .atalho[data-aba="${aba}"]`);
}

const textos = (p, seletor) => p.$$eval(seletor, (es) => es.map((e) => e.textContent));
const classes = (p, seletor) => p.$$eval(seletor, (es) => es.map((e) => e.className));

test("tabela: faixas pelos dados, assinatura do seletor, Série D com o mata-mata, estadual e a volta do que sumiu", async () => {
  const p = await carreira();
  // The bands: promotion follows the data (a play-off of eight), continental places win.
  const r = await p.evaluate(() => {
    const caso = (n, d, divisao, temAcesso, fonte) => {
      const f = faixasDaTabela(n, d, divisao, temAcesso, fonte);
      const linhas = [];
      for (let pos = 1; pos <= n; pos++) linhas.push(classeDaFaixa(f, pos) || "-");
      desenharLegendaDaTabela(fonte, f);
      return { linhas: linhas.join(","), legenda: $$("#tab-legenda .tab-legenda-item").map((i) => i.className + ":" +
        i.querySelector("i").className + ":" + i.textContent), escondida: $("#tab-legenda").hidden };
    };
    const nada = {};
    const copas = { continental_nome: "Copa Um", vagas_continental: 8, continental_2_nome: "Copa Dois", vagas_continental_2: 4 };
    return [
      caso(10, 4, { sobem: 2, caem: 0 }, true, nada),  // a play-off of the first eight
      caso(10, 2, { sobem: 3, caem: 0 }, false, nada),  // no play-off: the division's own count
      caso(6, 1, { sobem: 0, caem: 0 }, false, nada),   // nothing to mark: no legend
      caso(6, 3, { sobem: 1, caem: 1 }, false, nada),   // one place reads 1º
      caso(14, 1, { sobem: 0, caem: 3 }, false, copas),
      caso(10, 1, { sobem: 0, caem: 4 }, false, copas), // the continental colour wins
      caso(14, 2, { sobem: 2, caem: 3 }, false, copas), // never continental below the top
    ];
  });
  const item = (classe, texto) => "tab-legenda-item:" + classe + ":" + texto;
  assert.deepEqual(r[0], { linhas: "acesso,acesso,acesso,acesso,acesso,acesso,acesso,acesso,-,-",
    legenda: [item("acesso", "Acesso 1º ao 8º")], escondida: false });
  assert.deepEqual(r[1], { linhas: "acesso,acesso,acesso,-,-,-,-,-,-,-",
    legenda: [item("acesso", "Acesso 1º ao 3º")], escondida: false });
  assert.deepEqual(r[2], { linhas: "-,-,-,-,-,-", legenda: [], escondida: true });
  assert.deepEqual(r[3].legenda, [item("acesso", "Acesso 1º"), item("rebaixado", "Rebaixamento 6º")]);
  assert.equal(r[4].linhas, "libertadores,libertadores,libertadores,libertadores,libertadores,libertadores," +
    "libertadores,libertadores,sulamericana,sulamericana,sulamericana,sulamericana,rebaixado,rebaixado");
  assert.deepEqual(r[4].legenda, [item("libertadores", "Copa Um 1º ao 8º"), item("sulamericana", "Copa Dois 9º ao 12º"),
    item("rebaixado", "Rebaixamento 12º ao 14º")]);
  assert.equal(r[5].linhas, "libertadores,libertadores,libertadores,libertadores,libertadores,libertadores," +
    "libertadores,libertadores,sulamericana,sulamericana");
  assert.equal(r[6].linhas, "acesso,acesso,-,-,-,-,-,-,-,-,-,rebaixado,rebaixado,rebaixado");
  await abrirAba(p, "tabela");
  await p.waitForFunction(() => document.querySelectorAll("#tabela-classificacao tbody tr").length === 20 &&
    document.querySelector("#lid-dica").textContent !== "");
  const assinatura = await p.$eval("#tab-campeonato", (s) => s.dataset.montado);
  assert.ok(assinatura.startsWith("*l:BRA:1|l:BRA:2|l:BRA:3|l:BRA:4|l:ESP:1|"), assinatura);
  assert.ok(assinatura.split("|").includes("*e:BRA:SC"), assinatura);
  assert.equal(assinatura.split("|").length, 18);
  assert.equal(await p.$eval("#tab-campeonato", (s) => s.value), "l:BRA:1");
  assert.equal(await p.textContent("#tab-titulo"), "Série A");
  assert.equal(await p.isVisible("#tab-seu"), true);
  assert.equal(await p.textContent("#tab-dica"),
    "O seu Campeonato Catarinense está em disputa — 0 de 5 rodadas. ver a tabela");
  assert.equal(await p.textContent("#lid-dica"), "a bola ainda não rolou nesta divisão");
  assert.equal(await p.textContent("#lid-selecao-dica"), "sai quando a bola rolar nesta divisão");
  assert.equal(await p.isVisible("#lid-selecao-campo"), false);
  assert.deepEqual(await textos(p, "#lid-artilheiros"), ["ninguém marcou ainda"]);
  assert.equal(await p.isVisible("#acesso"), false);
  const rebaixados = await p.$$eval("#tabela-classificacao tbody tr.rebaixado", (t) => t.length);
  assert.equal(rebaixados, 4);

  // The last division: a play-off of eight, its phases not drawn, the division above named by the data.
  await p.click('#abas-tabela .aba[data-div="4"]');
  await p.waitForFunction(() => !document.querySelector("#acesso").hidden);
  assert.equal(await p.$eval("#tab-campeonato", (s) => s.value), "l:BRA:4");
  assert.equal(await p.$$eval("#tabela-classificacao tbody tr.acesso", (t) => t.length), 8);
  assert.deepEqual(await textos(p, "#tab-legenda .tab-legenda-item"), ["Acesso 1º ao 8º"]);
  assert.deepEqual(await textos(p, "#acesso-fases .copa-fase-topo .fraco"),
    ["39ª rodada", "40ª rodada", "41ª rodada · os dois já estão na Série C"]);
  assert.deepEqual(await textos(p, "#acesso-fases .copa-fase > span.fraco"), Array(3).fill("depende da fase anterior"));

  // Another country's last division: its own ladder and its own three places.
  await p.selectOption("#tab-campeonato", "l:ESP:2");
  await p.waitForFunction(() => document.querySelector("#tab-titulo").textContent === "Segunda División" &&
    document.querySelector("#acesso").hidden);
  assert.deepEqual(await textos(p, "#abas-tabela .aba"), ["Primera División", "Segunda División"]);
  assert.equal(await p.$$eval("#tabela-classificacao tbody tr.acesso", (t) => t.length), 3);
  assert.equal(await p.evaluate(() => estado.paisTabela), "ESP");

  // The user's state championship: a bare table, its weeks named as the league's rounds.
  await p.selectOption("#tab-campeonato", "e:BRA:SC");
  await p.waitForFunction(() => document.querySelector("#tab-titulo").textContent === "Campeonato Catarinense");
  assert.equal(await p.textContent("#tab-dica"),
    "0 de 5 rodadas — as semanas dele são as rodadas 1, 3, 5, 7, 11 do campeonato");
  assert.equal(await p.$$eval("#tabela-classificacao tbody tr", (t) => t.length), 6);
  for (const parte of ["#abas-tabela", "#tab-liga-extras", "#tab-legenda", "#acesso"]) {
    assert.equal(await p.isVisible(parte), false, parte);
  }
  // A state championship that no longer exists gives way to the league.
  await p.evaluate(() => {
    estado.estadualTabela = { pais: "BRA", uf: "ZZ" };
    return carregarTabela();
  });
  assert.equal(await p.evaluate(() => estado.estadualTabela), null);
  assert.equal(await p.textContent("#tab-titulo"), "Segunda División");
  assert.equal(await p.isVisible("#abas-tabela"), true);
  assert.equal(await p.isVisible("#tab-liga-extras"), true);
  await semFalha(p);
  await p.close();
});

test("copa e continentais: quem passou nos pênaltis fora de casa em negrito; a copa de outro país; o torneio do clube", async () => {
  let mandante, visitante;
  const p = await carreira((s) => {
    const j = s.copas[0].fases[0].jogos[0];
    j.placar = [1, 1];
    j.penaltis = [4, 5];
    mandante = s.clubes[j.mandante].nome;
    visitante = s.clubes[j.visitante].nome;
  });
  await abrirAba(p, "copa");
  await p.locator("#copa-fases .copa-jogo").first().waitFor();
  const primeiro = await p.$eval("#copa-fases .copa-jogo", (j) => Array.from(j.children, (c) => [c.className, c.textContent]));
  assert.deepEqual(primeiro.map((c) => c[0]), ["", "copa-placar", "passou", "copa-pen"]);
  assert.ok(primeiro[0][1].endsWith(" " + mandante) && primeiro[2][1].endsWith(" " + visitante));
  assert.equal(await p.$eval("#copa-fases .copa-jogo .passou", (e) => getComputedStyle(e).fontWeight), "700");
  assert.equal(primeiro[1][1], "1 x 1");
  assert.equal(primeiro[3][1], "(4–5 nos pênaltis)");
  assert.equal(await p.textContent("#copa-titulo"), "Copa do Brasil");
  assert.equal(await p.textContent("#copa-status"), "Você entra na segunda fase.");
  const topos = await textos(p, "#copa-fases .copa-fase-topo .fraco");
  assert.match(topos[0], /^quarta, 29 de abril · R\$ .+ por clube$/);
  assert.match(topos[topos.length - 1], / ao campeão$/);
  assert.equal(await p.isVisible("#copa-taca"), false);
  await p.selectOption("#copa-pais", "ESP");
  await p.waitForFunction(() => document.querySelector("#copa-titulo").textContent === "Copa da Espanha");
  assert.equal(await p.textContent("#copa-status"), "Copa da Espanha — outro país");
  assert.equal(await p.evaluate(() => copaEscolhida), "ESP");
  await p.selectOption("#copa-pais", "BRA");
  await p.waitForFunction(() => document.querySelector("#copa-titulo").textContent === "Copa do Brasil");
  assert.equal(await p.evaluate(() => copaEscolhida), null);

  // The continental tab opens on the club's tournament; the lower one counts who drops from the upper.
  await abrirAba(p, "continental");
  await p.locator("#cont-grupos .cont-grupo").first().waitFor();
  assert.deepEqual(await textos(p, "#cont-abas .aba"), ["Libertadores ●", "Champions League", "Sul-Americana",
    "Liga Europa"]);
  assert.equal(await p.textContent("#cont-abas .aba.ativa"), "Libertadores ●");
  assert.equal(await p.textContent("#cont-status"), "Grupo C — 1º lugar.");
  assert.match(await p.textContent("#cont-grupos-dica"),
    /^os dois primeiros de cada grupo passam · o terceiro cai para a Sul-Americana · R\$ 800 mil por jogo, a cada clube$/);
  assert.equal(await p.$$eval("#cont-grupos .cont-grupo.seu", (g) => g.length), 1);
  assert.deepEqual(await p.$eval("#cont-grupos .cont-grupo tbody", (t) => Array.from(t.rows, (r) => r.className).slice(0, 3)),
    ["acesso", "acesso", ""]);
  await p.click('#cont-abas .aba[data-cont="SUL"]');
  await p.waitForFunction(() => document.querySelector("#cont-abas .aba.ativa").dataset.cont === "SUL");
  const sul = (await p.evaluate(() => chamar("continentais"))).find((t) => t.codigo === "SUL");
  assert.ok(sul.de_fora > 0);
  assert.equal(await p.textContent("#cont-fases .copa-fase > span.fraco"), "Os " + sul.grupos.length * 2 +
    " classificados dos grupos e " + sul.de_fora + " que descem da Libertadores entram aqui, quando a fase de grupos terminar.");
  assert.match((await textos(p, "#cont-fases .copa-fase-topo .fraco")).pop(), / · o campeão leva R\$ 10,0 mi$/);
  await semFalha(p);
  await p.close();
});

test("times: por força antes da bola rolar, pela tabela depois; Esc volta da página do clube", async () => {
  // Before the first round: strongest first.
  let p = await carreira();
  await abrirAba(p, "times");
  await p.locator("#times-grade .time-cartao").nth(19).waitFor();
  const antes = await p.evaluate(async () => {
    const clubes = (await chamar("clubes")).filter((c) => c.pais === "BRA" && c.divisao === 1);
    return {
      cartoes: $$("#times-grade .time-cartao").map((c) => Number(c.dataset.id)),
      forcas: $$("#times-grade .time-cartao .num").map((c) => Number(c.textContent)),
      posicoes: $$("#times-grade .time-cartao .pos").map((c) => c.textContent),
      clubes: clubes.map((c) => c.id),
    };
  });
  assert.deepEqual([...antes.cartoes].sort((a, b) => a - b), [...antes.clubes].sort((a, b) => a - b));
  assert.deepEqual(antes.forcas, [...antes.forcas].sort((a, b) => b - a));
  assert.ok(antes.forcas[0] > antes.forcas[19]);
  assert.deepEqual(new Set(antes.posicoes), new Set([""]));
  assert.equal(await p.textContent("#rank-dica"),
    "zerado até a primeira virada de temporada — o coeficiente soma as 5 últimas");
  assert.deepEqual(await textos(p, "#rank-tabela thead th"), ["#", "Clube", "Onde joga", "Coeficiente", "No ano"]);
  assert.equal(await p.$$eval("#rank-tabela tbody tr", (t) => t.length), 20);
  await p.click('#rank-abas [data-rank="tecnicos"]');
  assert.deepEqual(await textos(p, "#rank-tabela thead th"), ["#", "Treinador", "Clube", "Coeficiente", "No ano"]);
  await p.close();

  // One round played, every home side winning by its index: the table's order, not strength.
  p = await carreira((s) => {
    const liga = s.ligas.find((l) => (l.pais || "BRA") === "BRA" && l.divisao === 1);
    liga.rodadas[0].forEach((j, i) => { j.placar = [i + 1, 0]; });
    // Every club broke, so a club's page warns of a payroll over its cash.
    s.clubes.forEach((c) => { c.caixa = 0; });
  }, substituirOQueFalta);
  await abrirAba(p, "times");
  await p.locator("#times-grade .time-cartao .pos:not(:empty)").first().waitFor();
  const depois = await p.evaluate(async () => {
    const tabela = await chamar("tabela", { divisao: 1 });
    return {
      posicoes: $$("#times-grade .time-cartao .pos").map((c) => c.textContent),
      siglas: $$("#times-grade .time-cartao .brasao").map((b) => b.title),
      tabela: tabela.map((l) => l.sigla),
      detalhe: document.querySelector("#times-grade .time-cartao .nom .det:last-child").textContent,
    };
  });
  assert.deepEqual(depois.posicoes, Array.from({ length: 20 }, (_, i) => i + 1 + "º"));
  assert.deepEqual(depois.siglas, depois.tabela);
  assert.match(depois.detalhe, /^3 pts · 1 j · /);

  // A club's page, and Escape back to the list.
  const alvo = await p.$eval("#times-grade .time-cartao:not(.seu)", (c) => c.dataset.id);
  await p.click(`#times-grade .time-cartao[data-id="${alvo}"]`);
  await p.waitForFunction(() => !document.querySelector("#times-clube").hidden ||
    document.querySelector("#status").textContent.startsWith("Erro"));
  assert.ok(!(await p.textContent("#status")).startsWith("Erro"), await p.textContent("#status"));
  assert.equal(await p.isVisible("#times-lista"), false);
  assert.equal(await p.evaluate(() => times.aberto), Number(alvo));
  assert.equal(await p.$eval("#tc-folha", (e) => [e.className, e.title].join("|")),
    "ruim|A folha anual deste clube é maior que o caixa dele.");
  // The next three league matches, from the second round on (the first is played).
  const proximos = await textos(p, "#tc-proximos .tc-jogo span");
  assert.equal(proximos.length, 9, JSON.stringify(proximos));
  assert.deepEqual([proximos[2], proximos[5], proximos[8]], ["rod. 2", "rod. 3", "rod. 4"]);
  await p.keyboard.press("Escape");
  await p.locator("#times-lista").waitFor();
  assert.equal(await p.isVisible("#times-clube"), false);
  assert.equal(await p.evaluate(() => times.aberto), null);
  await semFalha(p);
  await p.close();
});

test("calendário: abre no mês da próxima rodada; início no sábado e no domingo; dia continental", async () => {
  const p = await carreira();
  await abrirAba(p, "calendario");
  await p.waitForFunction(() => document.querySelector("#cal-mes").textContent === "abril de 2026");
  assert.equal(await p.isDisabled("#cal-anterior"), true);
  // April 2026 opens on a Wednesday: three empty cells before the 1st.
  assert.equal(await p.$$eval("#cal-grade .cal-dia.vazio", (c) => c.length), 3);
  assert.equal(await p.$$eval("#cal-grade .cal-dia.proxima", (c) => c.length), 1);
  const mesAMes = async (mes) => {
    while ((await p.textContent("#cal-mes")) !== mes) await p.click("#cal-proximo");
    return p.$$eval("#cal-grade .cal-dia", (c) => [c.filter((x) => x.classList.contains("vazio")).length,
      c.filter((x) => !x.classList.contains("vazio")).length]);
  };
  assert.deepEqual(await mesAMes("agosto de 2026"), [6, 31]);  // a Saturday start
  assert.deepEqual(await mesAMes("novembro de 2026"), [0, 30]);  // a Sunday start
  // A continental group day opens the Continental tab.
  await p.click("#cal-anterior");
  let copa = p.locator("#cal-grade .cal-dia.copa");
  while (!(await copa.count())) await p.click("#cal-anterior");
  assert.equal(await copa.first().locator(".cal-rod").textContent(), "🌍 grupos");
  assert.match(await copa.first().getAttribute("aria-label"), /^\d+ — Libertadores · \dª rodada, (em casa|fora) contra /);
  await copa.first().click();
  await p.waitForFunction(() => abaAtiva() === "continental");
  // A league day lists its whole round, each match with its own date.
  await abrirAba(p, "calendario");
  await p.waitForFunction(() => document.querySelector("#cal-mes").textContent === "abril de 2026");
  await p.locator("#cal-grade .cal-dia.tem-jogo:not(.copa)").first().press("Enter");
  await p.locator("#cal-rodada .rodada-cab").waitFor();
  assert.match(await p.textContent("#cal-rodada .rodada-cab"), /^Rodada 1 · a partir de 11 de abril$/);
  assert.equal(await p.$$eval("#cal-rodada .jogo-linha", (l) => l.length), 10);
  assert.deepEqual(new Set(await textos(p, "#cal-rodada .jogo-linha .quando")), new Set(["sáb 11/4", "dom 12/4"]));
  assert.equal(await p.textContent("#btn-avancar"), "Avançar »");
  await semFalha(p);
  await p.close();
});
