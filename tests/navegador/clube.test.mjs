// The coach's club in Chromium against the test server: a save edited on disk and loaded
// through the start screen, then the training, dressing-room and finance tabs and the
// offer and dismissal overlays driven by clicks.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente } from "./ambiente.mjs";

let fechar, carreiraSalva;

before(async () => {
  ({ fechar, carreiraSalva } = await abrirAmbiente("qv-navegador-clube-"));
});

after(async () => {
  if (fechar) await fechar();
});

async function abrirAba(p, aba) {
  await p.click(`#atalhos .atalho[data-aba="${aba}"]`);
}

test("treino: cada clique troca o seu grupo e mantém o outro; carga forte em âmbar", async () => {
  const { p } = await carreiraSalva(() => {});
  await abrirAba(p, "treino");
  await p.locator("#treino-carga .treino-opcao.ativa").waitFor();
  await p.click('#treino-enfase .treino-opcao[data-valor="mental"]');
  await p.waitForFunction(() => document.querySelector("#treino-enfase .ativa").dataset.valor === "mental");
  await p.click('#treino-carga .treino-opcao[data-valor="forte"]');
  await p.waitForFunction(() => document.querySelector("#treino-carga .ativa").dataset.valor === "forte");
  const plano = await p.evaluate(() => chamar("treino"));
  assert.deepEqual([plano.carga, plano.enfase], ["forte", "mental"]);
  assert.equal(await p.textContent("#status"), "Treino da semana: " + plano.leitura_carga + ".");
  assert.equal(await p.textContent("#treino-leitura-enfase"), plano.leitura_enfase);
  const fundo = (v) => p.$eval(`#treino-carga [data-valor="${v}"]`, (b) => getComputedStyle(b).backgroundColor);
  assert.equal(await fundo("forte"), "rgba(210, 155, 40, 0.14)");  // the strong load in amber
  await p.click('#treino-carga .treino-opcao[data-valor="leve"]');
  await p.waitForFunction(() => document.querySelector("#treino-carga .ativa").dataset.valor === "leve");
  assert.equal((await p.evaluate(() => chamar("treino"))).enfase, "mental");
  assert.equal(await fundo("leve"), "rgb(20, 67, 44)");  // any other in the accent look
  assert.equal(await p.$eval('#treino-carga [data-valor="forte"]', (b) => b.className), "treino-opcao forte");
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("vestiário: uma resposta por conversa, o cartão fecha no lugar e a insígnia baixa", async () => {
  const { p } = await carreiraSalva((s) => {
    const [a, b] = s.clubes[s.clube].elenco;
    a.moral = 95;
    s.conversas = [
      { id: 1, jogador: a.id, nome: a.nome, posicao: "MEI", temporada: s.temporada, rodada: s.rodada,
        assunto: "quer_sair", variante: 0 },
      { id: 2, jogador: b.id, nome: b.nome, posicao: "ATA", temporada: s.temporada, rodada: s.rodada,
        assunto: "desanimado", variante: 1 },
    ];
  });
  assert.equal(await p.textContent("#badge-vestiario"), "2");
  await abrirAba(p, "vestiario");
  await p.locator(".conversa").nth(1).waitFor();
  const antes = await p.evaluate(() => $$(".conversa").map((c) => [c.className, c.querySelectorAll("button").length]));
  assert.deepEqual(antes, [["conversa pendente", 2], ["conversa pendente", 3]]);  // newest first
  const titulo = await p.getAttribute(".conversa:nth-child(2) button:nth-child(2)", "title");
  assert.match(titulo, /: 95 → 100$/);
  // Two clicks in a row: the first takes every button of the card away.
  await p.evaluate(() => {
    const botoes = document.querySelectorAll(".conversa:nth-child(2) button");
    botoes[0].click();
    botoes[1].click();
    botoes[2].click();
  });
  await p.waitForFunction(() => document.querySelector("#badge-vestiario").hidden === false &&
    document.querySelector("#badge-vestiario").textContent === "1" &&
    document.querySelector(".conversa:nth-child(2) .retorno") !== null);
  const status = await p.textContent("#status");
  assert.ok(!status.startsWith("Erro"), status);
  const lista = await p.evaluate(() => chamar("vestiario"));
  assert.equal(lista[1].retorno, status);
  assert.equal(lista[1].opcoes.length, 0);
  assert.deepEqual(await p.evaluate(() => $$(".conversa").map((c) => c.className)),
    ["conversa pendente", "conversa"]);
  assert.equal(await p.textContent(".conversa:nth-child(2) .retorno"), "você respondeu" + status);
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("finanças: classes do livro, alerta grave e a insígnia", async () => {
  const { p } = await carreiraSalva((s) => {
    const meu = s.clubes[s.clube];
    meu.caixa = -1e12;
    meu.estadio = 45000;
  });
  assert.equal(await p.isVisible("#badge-financas"), false);  // only the tab's load sets it
  await abrirAba(p, "financas");
  await p.locator("#fin-corpo tr").first().waitFor();
  const r = await p.evaluate(() => ({
    linhas: $$("#fin-corpo tr").map((t) => t.className),
    total: document.querySelector("#fin-corpo tr.total td.num").className,
    anterior: $$("#fin-corpo td.fraco").map((t) => t.textContent),
    rotulo: document.querySelector("#fin-ano-rot").textContent,
    alerta: document.querySelector("#fin-alerta").className,
    caixa: document.querySelector("#fin-caixa").className,
    estadio: document.querySelector("#fin-estadio").textContent,
    badge: document.querySelector("#badge-financas").hidden,
    botoes: $$("#fin-obras .botao").map((b) => b.disabled),
    motivos: $$("#fin-obras .obra-acao .fraco").map((s) => s.textContent),
  }));
  assert.deepEqual(r.linhas, ["", "", "", "", "soma", "separador", "", "", "", "", "", "soma", "separador", "total"]);
  assert.equal(r.total, "num bom");
  assert.deepEqual(new Set(r.anterior), new Set(["—"]));
  assert.equal(r.rotulo, "primeira temporada");
  assert.equal(r.alerta, "fin-alerta grave");
  assert.equal(r.caixa, "ruim");
  assert.equal(r.estadio, "45.000 lugares");
  assert.equal(r.badge, false);
  assert.deepEqual(r.botoes, [true, true, true]);
  assert.deepEqual(r.motivos, Array(3).fill("o clube está endividado demais para obras"));
  // A refused work on the same screen: "Erro: " on the status line, no failure overlay.
  await p.evaluate(() => investirEm(document.querySelector("#fin-obras .botao"), "estadio").catch(seguirAposRecusa));
  await p.waitForFunction(() => document.querySelector("#status").textContent.startsWith("Erro: "));
  assert.equal(await p.textContent("#status"), "Erro: o clube está endividado demais para obras — equilibre o caixa primeiro");
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("demitido: carregar abre a escolha; assumir um clube limpa a faixa e religa o avanço", async () => {
  let opcao;
  const { p } = await carreiraSalva((s) => {
    opcao = s.clube === 1 ? 2 : 1;
    s.demissao = { clube: s.clube, nome: s.clubes[s.clube].nome, motivo: "a diretoria perdeu a paciência",
      temporada: s.temporada, rodada: s.rodada, opcoes: [opcao] };
  });
  await p.locator("#demissao").waitFor();
  assert.equal(await p.isVisible("#aviso-demissao"), true);
  assert.equal(await p.isDisabled("#btn-avancar"), true);
  // A dismissed coach who looks at a tab: its refusal on the status line, the page goes on.
  await p.click("#demissao-depois");
  await abrirAba(p, "treino");
  await p.locator("#treino-carga .treino-opcao").first().waitFor();
  await p.click('#treino-carga .treino-opcao[data-valor="leve"]');
  await p.waitForFunction(() => document.querySelector("#status").textContent.startsWith("Erro: "));
  assert.equal(await p.textContent("#status"), "Erro: você não dirige nenhum clube: escolha o próximo antes");
  assert.equal(await p.locator(".falha").count(), 0);
  await abrirAba(p, "clube");
  await p.click("#aviso-demissao-abrir");
  await p.click(`.demissao-opcao[data-clube="${opcao}"]`);
  await p.waitForFunction(() => document.querySelector("#aviso-demissao").hidden);
  assert.match(await p.textContent("#status"), /^Você assumiu o /);
  assert.equal(await p.isVisible("#demissao"), false);
  assert.equal(await p.isDisabled("#btn-avancar"), false);
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("proposta: recusar fica no clube, aceitar troca de clube", async () => {
  for (const aceitar of [false, true]) {
    let clube, nome;
    const { p } = await carreiraSalva((s) => {
      clube = s.clube === 3 ? 4 : 3;
      nome = s.clubes[clube].nome;
      s.proposta = { clube, temporada: s.temporada, rodada: s.rodada, expira_em: s.temporada * 100 + s.rodada + 3,
        objetivo: "subir" };
    });
    const antes = await p.textContent("#topo-clube");
    await p.click("#aviso-proposta-abrir");
    await p.click(aceitar ? "#proposta-aceitar" : "#proposta-recusar");
    await p.waitForFunction(() => document.querySelector("#aviso-proposta").hidden);
    const status = await p.textContent("#status");
    if (aceitar) {
      assert.ok(status.startsWith("Você deixou o " + antes + " e assumiu o " + nome), status);
      assert.equal(await p.textContent("#topo-clube"), nome);
    } else {
      assert.equal(status, "Você recusou o convite do " + nome + " e segue no comando.");
      assert.equal(await p.textContent("#topo-clube"), antes);
    }
    assert.equal(await p.isVisible("#proposta"), false);
    assert.equal(await p.locator(".falha").count(), 0);
    await p.close();
  }
});
