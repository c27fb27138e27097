// The squad and youth tabs and the player card in Chromium against the test server: the
// three-state sort, the swap sent to `escalar`, the two-click release and retirement, the
// card's sections per record and Escape.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, esperarAsCargas, paginaComCarreiraNova } from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-elenco-");
  p = await paginaComCarreiraNova(ambiente);
  await p.evaluate(() => {
    window.__chamadas = [];
    const original = window.chamar;
    window.chamar = (cmd, args) => {
      window.__chamadas.push([cmd, args === undefined ? null : JSON.parse(JSON.stringify(args))]);
      return original(cmd, args);
    };
  });
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

async function abrirElenco() {
  await p.evaluate(async () => {
    mostrarAba("elenco");
    await carregarElenco();
    window.__chamadas = [];
  });
}

const chamadas = (cmd) => p.evaluate((c) => window.__chamadas.filter((x) => x[0] === c).map((x) => x[1]), cmd);

test("ordenação em três cliques, empates pela habilidade nos dois sentidos", async () => {
  const passos = await p.evaluate(() => {
    const linhas = [{ nome: "A", idade: 20, habilidade: 50 }, { nome: "B", idade: 19, habilidade: 40 },
      { nome: "C", idade: 20, habilidade: 70 }, { nome: "D", idade: 19, habilidade: 60 }];
    const o = { col: null, desc: false };
    const r = [];
    for (let i = 0; i < 3; i++) {
      alternarOrdem(o, "idade", () => {});
      r.push([o.col, o.desc, ordenados(linhas, o).map((x) => x.nome).join("")]);
    }
    alternarOrdem(o, "situacao", () => {});
    r.push([o.col, o.desc]);
    return r;
  });
  assert.deepEqual(passos, [["idade", false, "DBCA"], ["idade", true, "CADB"], [null, false, "ABCD"], ["situacao", true]]);

  // On the real table: "Hab" sorts descending first, then ascending, then squad order;
  // the starters stay above the separator all along.
  await abrirElenco();
  const ordemDoElenco = await p.evaluate(() => $$("#tabela-elenco tbody tr").map((tr) => tr.dataset.id));
  const habs = () => p.evaluate(() => $$("#tabela-elenco tbody tr.titular").map((tr) => Number(tr.children[4].textContent)));
  const th = p.locator('#tabela-elenco th[data-col="habilidade"]');
  await th.click();
  await p.waitForFunction(() => document.querySelector('#tabela-elenco th[data-col="habilidade"]').getAttribute("aria-sort") === "descending");
  const desc = await habs();
  assert.deepEqual(desc, desc.slice().sort((a, b) => b - a));
  await th.click();
  await p.waitForFunction(() => document.querySelector('#tabela-elenco th[data-col="habilidade"]').getAttribute("aria-sort") === "ascending");
  const asc = await habs();
  assert.deepEqual(asc, asc.slice().sort((a, b) => a - b));
  await th.click();
  await p.waitForFunction(() => document.querySelector('#tabela-elenco th[data-col="habilidade"]').getAttribute("aria-sort") === "none");
  assert.deepEqual(await p.evaluate(() => $$("#tabela-elenco tbody tr").map((tr) => tr.dataset.id)), ordemDoElenco);
  assert.equal(await p.locator("#tabela-elenco tbody tr.separador").count(), 1);
  assert.match(await p.textContent("#elenco-info"), / jogadores · elenco \d+ · joga no 4-4-2 · estádio para \d+ mil$/);
});

test("a troca manda a escalar as onze vagas, as outras nove no lugar", async () => {
  await abrirElenco();
  const porVaga = await p.evaluate(async () => {
    const v = await chamar("escalacao");
    const indice = new Map(estado.elenco.map((j) => [j.id, j.indice]));
    return v.vagas.map((x) => indice.get(x.id));
  });
  const { titular, reserva } = await p.evaluate((vagas) => ({
    titular: estado.elenco.find((j) => j.indice === vagas[3]),
    reserva: estado.elenco.find((j) => !j.titular && j.disponivel),
  }), porVaga);
  await p.evaluate(() => { window.__chamadas = []; });
  // The name opens the card and holds no row.
  await p.locator(`#tabela-elenco tr[data-id="${titular.id}"] .nome-jogador`).click();
  await p.locator("#ficha").waitFor();
  await p.keyboard.press("Escape");
  assert.equal(await p.isHidden("#ficha"), true);
  assert.equal(await p.evaluate(() => estado.trocaSelecionada), null);

  await p.locator(`#tabela-elenco tr[data-id="${titular.id}"] td:nth-child(3)`).click();
  assert.equal(await p.textContent("#status"), "Selecionado: " + titular.nome + ". Clique em outro jogador para trocar de lugar.");
  await p.locator(`#tabela-elenco tr[data-id="${reserva.id}"] td:nth-child(3)`).click();
  await p.waitForFunction(() => document.querySelector("#status").textContent.includes(" ⇄ "));
  const [enviado] = await chamadas("escalar");
  const esperado = porVaga.slice();
  esperado[3] = reserva.indice;
  assert.deepEqual(enviado.titulares, esperado);

  // Two starters exchange their slots; the same row twice cancels; two reserves change nothing.
  await abrirElenco();
  const dois = await p.evaluate(() => estado.elenco.filter((j) => j.titular).slice(0, 2));
  const agora = await p.evaluate(async () => {
    const v = await chamar("escalacao");
    const indice = new Map(estado.elenco.map((j) => [j.id, j.indice]));
    return v.vagas.map((x) => indice.get(x.id));
  });
  await p.locator(`#tabela-elenco tr[data-id="${dois[0].id}"] td:nth-child(4)`).click();
  await p.locator(`#tabela-elenco tr[data-id="${dois[1].id}"] td:nth-child(4)`).click();
  await p.waitForFunction(() => window.__chamadas.some((x) => x[0] === "escalar"));
  const trocados = agora.slice();
  const a = agora.indexOf(dois[0].indice);
  const b = agora.indexOf(dois[1].indice);
  [trocados[a], trocados[b]] = [trocados[b], trocados[a]];
  assert.deepEqual((await chamadas("escalar"))[0].titulares, trocados);
  await p.waitForFunction((n) => document.querySelector("#status").textContent === n, dois[0].nome + " ⇄ " + dois[1].nome);
  await abrirElenco();
  const reservas = await p.evaluate(() => estado.elenco.filter((j) => !j.titular).slice(0, 2).map((j) => j.id));
  await p.locator(`#tabela-elenco tr[data-id="${reservas[0]}"] td:nth-child(3)`).click();
  await p.locator(`#tabela-elenco tr[data-id="${reservas[0]}"] td:nth-child(3)`).click();
  await p.waitForFunction(() => document.querySelector("#status").textContent === "Troca cancelada.");
  await p.locator(`#tabela-elenco tr[data-id="${reservas[0]}"] td:nth-child(3)`).click();
  await p.locator(`#tabela-elenco tr[data-id="${reservas[1]}"] td:nth-child(3)`).click();
  await p.waitForFunction(() => document.querySelector("#status").textContent === "Os dois são reservas — nada mudou.");
  assert.equal((await chamadas("escalar")).length, 0);
});

test("dispensar e aposentar pedem dois cliques", async () => {
  await p.evaluate(async () => {
    mostrarAba("base");
    await carregarBase();
    window.__chamadas = [];
  });
  const cartoes = p.locator("#base-grade .jovem");
  const antes = await cartoes.count();
  assert.ok(antes >= 1);
  const id = Number(await cartoes.first().getAttribute("data-id"));
  const nome = await cartoes.first().locator("strong").textContent();
  const botao = cartoes.first().locator("button.secundario");
  assert.equal(await botao.textContent(), "Dispensar");
  await botao.click();
  assert.equal(await botao.textContent(), "Confirmar dispensa");
  assert.equal(await botao.evaluate((b) => b.classList.contains("perigo")), true);
  assert.equal(await p.textContent("#status"), "Clique de novo para dispensar " + nome + ". Não tem volta.");
  assert.equal((await chamadas("dispensar")).length, 0);
  await botao.click();
  await p.waitForFunction((n) => document.querySelectorAll("#base-grade .jovem").length === n, antes - 1);
  assert.deepEqual(await chamadas("dispensar"), [{ id }]);
  assert.equal(await p.textContent("#status"), nome + " foi dispensado da base.");

  await abrirElenco();
  const veterano = await p.evaluate(() => estado.elenco.find((j) => j.idade >= 30 && !j.emprestado_de));
  assert.ok(veterano, "um veterano no elenco inicial");
  await p.evaluate((i) => abrirFicha(i), veterano.id);
  const aposentar = p.locator("#ficha-aposentar");
  assert.equal(await aposentar.isVisible(), true);
  assert.equal(await p.isVisible("#ficha-garoto"), false);
  await aposentar.click();
  assert.equal(await aposentar.textContent(), "Confirmar aposentadoria");
  assert.equal(await p.isVisible("#ficha-garoto"), true);
  assert.match(await p.textContent("#status"), /^Clique de novo para encerrar a carreira de .*Não tem volta\.$/);
  assert.equal((await chamadas("aposentar")).length, 0);
  // A refused confirmation leaves nothing armed, and the button says so: its first form, the
  // name field put away, the card open; the next click arms it again.
  const forma = () => p.evaluate(() => {
    const b = document.querySelector("#ficha-aposentar");
    return [b.textContent, b.classList.contains("perigo"), !document.querySelector("#ficha-garoto").hidden,
      !document.querySelector("#ficha").hidden];
  });
  await p.evaluate(() => {
    window.__chamarAntes = window.chamar;
    window.chamar = (cmd, args) => (cmd === "aposentar" ? Promise.reject("recusa de teste") : window.__chamarAntes(cmd, args));
  });
  await aposentar.click();
  await p.waitForFunction(() => !document.querySelector("#ficha-aposentar").disabled);
  await p.evaluate(() => { window.chamar = window.__chamarAntes; });
  assert.deepEqual(await forma(), ["Aposentar", false, false, true]);
  await aposentar.click();
  assert.deepEqual(await forma(), ["Confirmar aposentadoria", true, true, true]);
  // Reopening the card starts over.
  await p.evaluate((i) => abrirFicha(i), veterano.id);
  assert.equal(await aposentar.textContent(), "Aposentar");
  await aposentar.click();
  await p.fill("#ficha-garoto", "  Pedro Novo ");
  await p.press("#ficha-garoto", "Enter");
  await p.waitForFunction(() => document.querySelector("#ficha").hidden);
  assert.deepEqual(await chamadas("aposentar"), [{ id: veterano.id, nome: "Pedro Novo" }]);
  await p.waitForFunction(() => document.querySelector("#status").textContent.includes("Pedro Novo"));
  assert.match(await p.textContent("#status"), /encerrou a carreira\./);
});

test("a ficha mostra as seções de cada registro e o Escape a fecha", async () => {
  await abrirElenco();
  const meus = await p.evaluate(() => estado.elenco);
  const goleiro = meus.find((j) => j.posicao === "GOL");
  const linha = meus.find((j) => j.posicao !== "GOL" && !j.emprestado_de && j.pedido === null);
  const abrir = (id) => p.evaluate((i) => abrirFicha(i), id);
  const secoes = () => p.evaluate(() => ({
    grupos: $$("#ficha-grupos h4").map((h) => h.textContent),
    posicoes: $$("#ficha-posicoes .ficha-posicao").map((c) => c.textContent),
    dele: $$("#ficha-posicoes .dele").length,
    contrato: $$("#ficha-mercado .ficha-contrato-linha span").map((s) => s.textContent),
    mercado: document.querySelector("#ficha-mercado").textContent,
    numeros: $$("#ficha-numeros .ficha-numero span").map((s) => s.textContent),
    carreira: !document.querySelector("#ficha-carreira-caixa").hidden,
    negociar: !document.querySelector("#ficha-negociar").hidden,
    anunciar: !document.querySelector("#ficha-anunciar").hidden,
    linha: document.querySelector("#ficha-linha").textContent,
    foco: document.activeElement.id,
  }));

  await abrir(linha.id);
  let s = await secoes();
  assert.deepEqual(s.grupos, ["Físicos", "Técnicos", "Mentais"]);
  assert.equal(s.posicoes.length, 4);
  assert.equal(s.dele, 1);
  assert.deepEqual(s.contrato, ["Valor de mercado", "Salário", "Contrato até"]);
  assert.ok(!s.mercado.includes("null"), s.mercado);
  assert.deepEqual(s.numeros, ["Moral", "Condição", "Jogos", "Gols", "Assistências", "Nota média", "Craque ⭐",
    "Seleções 🏅", "Mundiais 🌐"]);
  assert.equal(s.negociar, false);
  assert.equal(s.anunciar, true);
  assert.equal(s.foco, "ficha-fechar");
  assert.ok(!s.linha.includes("(outro clube)"));
  const ficha = await p.evaluate((i) => chamar("ficha", { id: i }), linha.id);
  assert.equal(s.carreira, ficha.historico.length > 0);

  await abrir(goleiro.id);
  s = await secoes();
  assert.deepEqual(s.grupos, ["Físicos", "Técnicos", "Mentais", "Goleiro"]);

  const outro = await p.evaluate(async () => (await chamar("elenco", { clube: 1 }))[0]);
  await abrir(outro.id);
  s = await secoes();
  assert.ok(s.linha.includes("(outro clube)"), s.linha);
  assert.equal(s.negociar, true);
  assert.equal(s.anunciar, false);
  assert.ok(s.contrato.includes("Pedem de você") && s.contrato.includes("Ele quer"), JSON.stringify(s.contrato));

  assert.equal(await p.isVisible("#ficha"), true);
  await p.keyboard.press("Escape");
  assert.equal(await p.isHidden("#ficha"), true);
  // A click on the backdrop closes it too; one inside the box does not.
  await abrir(outro.id);
  await p.click("#ficha-nome");
  assert.equal(await p.isVisible("#ficha"), true);
  await p.mouse.click(5, 5);
  assert.equal(await p.isHidden("#ficha"), true);
});

test("anunciar com o preço em branco é recusado na página, sem chamar o núcleo", async () => {
  await abrirElenco();
  const id = await p.evaluate(() => estado.elenco.find((j) => !j.emprestado_de).id);
  await p.evaluate((i) => abrirFicha(i), id);
  await p.locator("#ficha-anunciar").waitFor();
  await p.fill("#ficha-preco", "");
  await p.click("#ficha-anunciar");
  assert.match(await p.textContent("#status"), /^Digite o preço pedido antes de anunciar /);
  assert.equal(await p.isVisible("#ficha"), true);
  assert.equal((await chamadas("mercado_listar")).length, 0);
  // With a price it goes to the core.
  await p.fill("#ficha-preco", "3000000");
  await p.click("#ficha-anunciar");
  await p.waitForFunction(() => document.querySelector("#ficha").hidden);
  assert.deepEqual(await chamadas("mercado_listar"), [{ id, preco: 3000000 }]);
  await p.evaluate((i) => chamar("mercado_listar", { id: i, preco: null }), id);
});

// The first pick of a swap is read again from the squad as it is now: moved to the other side
// of the line on the line-up tab, or gone from the squad (every later index shifted), he is
// no longer held, and the next click picks anew instead of swapping someone else.
test("a troca relê o primeiro escolhido: se ele mudou de lado ou saiu do elenco, o clique seguinte escolhe de novo", async () => {
  const linha = (id) => p.locator(`#tabela-elenco tr[data-id="${id}"] td:nth-child(3)`);
  const aba = (nome) => p.locator(`#atalhos .atalho[data-aba="${nome}"]`);
  const escolheDeNovo = async (j, onde) => {
    await linha(j.id).click();
    assert.equal(await p.textContent("#status"), "Selecionado: " + j.nome + ". Clique em outro jogador para trocar de lugar.", onde);
    assert.equal(await p.evaluate(() => estado.trocaSelecionada && estado.trocaSelecionada.id), j.id, onde);
    await esperarAsCargas(p, () => linha(j.id).click(), "a troca cancelada");
    assert.equal(await p.textContent("#status"), "Troca cancelada.", onde);
    assert.equal((await chamadas("escalar")).length, 0, onde);
  };

  // A starter held here, then sent to the bench's side on the line-up tab.
  await abrirElenco();
  const titular = await p.evaluate(() => estado.elenco.find((j) => j.titular && j.posicao === "MEI"));
  await linha(titular.id).click();
  await esperarAsCargas(p, () => aba("escalacao").click(), "a escalação");
  const vaga = await p.evaluate((id) => esc.dados.vagas.find((v) => v.id === id).vaga, titular.id);
  const entra = await p.evaluate(() => esc.dados.reservas.find((r) => r.posicao === "MEI" && r.disponivel).id);
  await p.locator(`#esc-campo .cp-jog[data-vaga="${vaga}"]`).click();
  await esperarAsCargas(p, () => p.locator(`#esc-reservas .av-jog[data-id="${entra}"]`).click(), "a troca na escalação");
  assert.equal(await p.textContent("#status"), "Escalação alterada.");
  await esperarAsCargas(p, () => aba("elenco").click(), "o elenco de volta");
  assert.equal(await p.textContent("#status"), "Escalação alterada.", "a página não diz mais que ele está escolhido");
  assert.equal(await p.evaluate(() => estado.trocaSelecionada), null);
  await p.evaluate(() => { window.__chamadas = []; });
  const reserva = await p.evaluate((t) => estado.elenco.find((j) => !j.titular && j.id !== t), titular.id);
  await escolheDeNovo(reserva, "depois de mudar de lado");

  // A veteran held, then retired: the squad shrinks and every index after his moves down.
  await abrirElenco();
  const veterano = await p.evaluate(() => {
    const ultimo = estado.elenco.length - 1;
    return estado.elenco.find((j) => j.idade >= 30 && !j.emprestado_de && j.indice < ultimo);
  });
  assert.ok(veterano, "um veterano antes do fim do elenco");
  await linha(veterano.id).click();
  await esperarAsCargas(p, () => p.evaluate(async (id) => {
    status(await chamar("aposentar", { id, nome: null }));
    await carregarElenco();
  }, veterano.id), "a aposentadoria");
  assert.match(await p.textContent("#status"), /encerrou a carreira\./);
  assert.equal(await p.evaluate(() => estado.trocaSelecionada), null);
  await p.evaluate(() => { window.__chamadas = []; });
  const outro = await p.evaluate(() => estado.elenco.find((j) => j.titular));
  await escolheDeNovo(outro, "depois de ele sair do elenco");
});
