// The Seleção tab in Chromium against the test server: the post without a nation, the
// call-up's count and a refused list, and a World Cup played date by date from the advance
// keys and the tab's button. The World Cup's dates run the engine: under the sanitizers
// (QV_SANITIZADO) none is played here (the core's tests play them there).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { abrirAmbiente, mostrarAbaCarregada, paginaComCarreiraNova } from "./ambiente.mjs";

const SANITIZADO = Boolean(process.env.QV_SANITIZADO);

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-selecao-");
  p = await paginaComCarreiraNova(ambiente);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// Shown as a click on the tab shows it, its one load awaited.
const abrirSelecao = () => mostrarAbaCarregada(p, "selecao");

const marcados = () => p.evaluate(() => $$("#tabela-convocaveis tbody input:checked").length);

test("sem seleção: cargo nenhum, sem convocação nem Copa, e a tabela das 47 nações", async () => {
  await abrirSelecao();
  const r = await p.evaluate(() => ({
    cargo: $("#sel-cargo").textContent,
    detalhe: $("#sel-cargo-detalhe").textContent,
    proxima: $("#sel-proxima").textContent,
    convocacao: $("#sel-convocacao").hidden,
    mundial: $("#sel-mundial").hidden,
    convite: $("#sel-convite").hidden,
    linhas: $$("#tabela-selecoes tbody tr").length,
    primeira: $$("#tabela-selecoes tbody tr:first-child td").map((td) => td.textContent),
  }));
  assert.equal(r.cargo, "Nenhum");
  assert.equal(r.detalhe, "precisa de reputação 68 para uma federação convidar você.");
  assert.equal(r.proxima, "2026");
  assert.equal(r.convocacao, true);
  assert.equal(r.mundial, true);
  assert.equal(r.convite, true);
  assert.equal(r.linhas, 47);
  assert.equal(r.primeira[0], "1");
  assert.equal(r.primeira[5], "");  // no World Cup yet
});

test("a Copa com a sua seleção: 24 marcas em vermelho, lista recusada guarda as marcas, espaço e Enter jogam as datas", async () => {
  // The save at the season's last day, the coach running Brazil; loaded as a player would.
  await p.evaluate(() => chamar("salvar"));
  const arquivo = join(ambiente.pasta, "dados", "save.json");
  const painel = await p.evaluate(() => chamar("painel"));
  const save = JSON.parse(readFileSync(arquivo, "utf8"));
  save.minha_selecao = "BRA";
  save.rodada = painel.total_rodadas - 1;
  save.etapa = "FimDeSemana";
  writeFileSync(arquivo, JSON.stringify(save));
  // A fresh page: the tab's ticks of the coach without a nation go with it.
  await p.reload();
  await p.evaluate(async () => {
    entrarNoJogo(await chamar("carregar"));
    // The last day through the core: it starts the World Cup and keeps the season open.
    const dia = await chamar("avancar");
    aplicarPainel(await chamar("painel"));
    window.__encerrada = dia.temporada_encerrada;
  });
  assert.equal(await p.evaluate(() => window.__encerrada), true);
  assert.equal(await p.textContent("#btn-avancar"), "Copa do Mundo »");

  await abrirSelecao();
  assert.equal(await p.isVisible("#sel-jogar"), true);
  assert.equal(await p.textContent("#sel-mundial-fase"), "a seguir: 1ª rodada dos grupos");
  assert.equal(await marcados(), 23);
  assert.equal(await p.textContent("#sel-contagem"), "23 de 23 convocados");
  assert.equal(await p.getAttribute("#sel-contagem", "class"), "fraco");

  // A 24th tick: the count in the bad colour; the page sends the list all the same.
  await p.locator("#tabela-convocaveis tbody input:not(:checked)").first().check();
  assert.equal(await p.textContent("#sel-contagem"), "24 de 23 convocados");
  assert.equal(await p.getAttribute("#sel-contagem", "class"), "ruim");
  const cor = await p.$eval("#sel-contagem", (e) => getComputedStyle(e).color);
  const ruim = await p.evaluate(() => {
    const s = document.createElement("span");
    s.className = "ruim";
    document.body.append(s);
    const c = getComputedStyle(s).color;
    s.remove();
    return c;
  });
  assert.equal(cor, ruim);
  assert.notEqual(cor, await p.$eval("#sel-cargo-detalhe", (e) => getComputedStyle(e).color));
  await p.click("#sel-salvar");
  await p.waitForFunction(() => $("#status").textContent.startsWith("Erro: "));
  assert.equal(await p.textContent("#status"), "Erro: a lista tem no máximo 23 nomes");
  assert.equal(await marcados(), 24);
  assert.equal(await p.textContent("#sel-contagem"), "24 de 23 convocados");
  assert.equal(await p.locator(".falha").count(), 0);
  // The ticks outlive a change of tab.
  await p.evaluate(() => mostrarAba("clube"));
  await abrirSelecao();
  assert.equal(await marcados(), 24);
  if (SANITIZADO) return;

  // Space, with nothing focused, plays the first date; the ticks go back to the squad.
  await p.evaluate(() => document.activeElement && document.activeElement.blur());
  await p.keyboard.press(" ");
  await p.waitForFunction(() => $("#status").textContent === "Copa do Mundo: 1ª rodada dos grupos.", null,
    { timeout: 60000 });
  assert.equal(await p.evaluate(() => selNac.marcados), null);
  // The date's result in the day's overlay: the national team's match, the club blocks hidden.
  const resultado = await p.evaluate(() => ({
    aberto: !$("#modal").hidden,
    titulo: $("#modal-titulo").textContent,
    seu: $("#modal-seu-jogo").textContent,
    jogos: $$("#modal-jogos .jogo-linha").length,
    seus: $$("#modal-jogos .jogo-linha.seu").length,
    escondidos: ["#modal-notas", "#modal-copa", "#modal-continental", "#modal-selecao-abrir"].map((s) => $(s).hidden),
  }));
  assert.deepEqual(resultado.escondidos, [true, true, true, true]);
  assert.equal(resultado.aberto, true);
  assert.equal(resultado.titulo, "1ª rodada dos grupos · Copa do Mundo de 2026");
  assert.match(resultado.seu, /\d+ x \d+/);
  assert.deepEqual([resultado.jogos, resultado.seus], [16, 1]);
  await p.click("#modal-fechar");
  await abrirSelecao();
  assert.equal(await marcados(), 23);
  assert.equal(await p.textContent("#sel-mundial-fase"), "a seguir: 2ª rodada dos grupos");
  assert.equal(await p.locator(".falha").count(), 0);

  // Enter the second; the tab's button the other five, to the final and the season's turn.
  await p.evaluate(() => document.activeElement && document.activeElement.blur());
  await p.keyboard.press("Enter");
  await p.waitForFunction(() => $("#status").textContent === "Copa do Mundo: 2ª rodada dos grupos.");
  await p.click("#modal-fechar");
  await abrirSelecao();
  assert.equal(await p.textContent("#sel-mundial-fase"), "a seguir: 3ª rodada dos grupos");
  const fases = ["3ª rodada dos grupos", "Oitavas de final", "Quartas de final", "Semifinais", "Final"];
  for (const fase of fases) {
    await p.click("#sel-jogar");
    await p.waitForFunction((f) => $("#status").textContent === "Copa do Mundo: " + f + ".", fase);
    assert.equal(await p.textContent("#modal-titulo"), fase + " · Copa do Mundo de 2026");
    await p.click("#modal-fechar");
  }
  assert.equal(await p.textContent("#btn-avancar"), "Avançar »");
  assert.equal(await p.evaluate(() => estado.painel.temporada), 2027);
  await abrirSelecao();
  assert.equal(await p.textContent("#sel-mundial-fase"), "torneio encerrado");
  assert.equal(await p.isVisible("#sel-jogar"), false);
  assert.equal(await p.isVisible("#sel-mundial-taca"), true);
  assert.ok((await p.textContent("#sel-mundial-campeao")).length > 0);
  assert.equal(await p.textContent("#sel-proxima"), "2030");
  assert.equal(await p.evaluate(() => $$("#sel-mundial-fases .copa-fase").length), 4);
  assert.equal(await p.locator(".falha").count(), 0);
});
