// The page in Chromium, served by the test server (same page table and dispatcher
// as the window) with the window's bridge script carried over fetch.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const SERVIDOR = process.env.QV_SERVIDOR;
const CHROMIUM = process.env.QV_CHROMIUM || "/usr/bin/chromium";

let servidor, base, contexto, pasta, scriptDaPonte;

before(async () => {
  assert.ok(SERVIDOR, "QV_SERVIDOR deve apontar para o servidor_de_teste");
  pasta = mkdtempSync(join(tmpdir(), "qv-navegador-"));
  servidor = spawn(SERVIDOR, [], {
    env: { ...process.env, PRANCHETA_BOLA_DADOS: join(pasta, "dados") },
    stdio: ["ignore", "pipe", "inherit"],
  });
  const porta = await new Promise((resolve, reject) => {
    let lido = "";
    servidor.stdout.on("data", (d) => {
      lido += d;
      if (lido.includes("\n")) resolve(parseInt(lido, 10));
    });
    servidor.on("exit", (c) => reject(new Error("servidor saiu com " + c)));
  });
  base = `http://127.0.0.1:${porta}`;
  scriptDaPonte = await (await fetch(base + "/__ponte.js")).text();
  contexto = await chromium.launchPersistentContext(join(pasta, "perfil"), {
    executablePath: CHROMIUM,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--no-first-run"],
  });
});

after(async () => {
  if (contexto) await contexto.close();
  if (servidor) servidor.kill();
  if (pasta) rmSync(pasta, { recursive: true, force: true });
});

// The page with the window's bridge, with none, or with the test's fake one.
async function abrir({ ponte = true, falsa = false } = {}) {
  const pagina = await contexto.newPage();
  if (ponte) await pagina.addInitScript({ content: scriptDaPonte });
  if (falsa) await pagina.addInitScript({ content: PONTE_FALSA });
  await pagina.goto(base + "/index.html");
  return pagina;
}

test("a página carrega com estilo, script e a ponte conferida", async () => {
  const p = await abrir();
  assert.equal(await p.title(), "Quintavera");
  assert.equal(await p.locator(".falha").count(), 0);
  assert.equal(await p.isVisible("#tela-inicio"), true);
  assert.equal(await p.isVisible("#tela-jogo"), false);
  assert.equal(await p.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(11, 38, 23)");
  assert.equal(await p.evaluate(() => typeof chamar), "function");
  assert.equal(await p.evaluate(() => chamar("tem_save")), false);
  const paises = await p.evaluate(() => chamar("listar_paises"));
  assert.ok(Array.isArray(paises) && paises.length > 0 && typeof paises[0].codigo === "string");
  assert.ok(Array.isArray(paises[0].divisoes) && paises[0].divisoes[0].nivel === 1);
  const creditos = await p.evaluate(() => chamar("creditos_base"));
  assert.equal(typeof creditos, "string");
  const clubes = await p.evaluate(() => chamar("listar_clubes"));
  assert.ok(clubes.length > 0 && clubes[0].id === 0 && typeof clubes[0].sigla === "string");
  assert.equal(await p.textContent("#status"), "Pronto.");
  await p.close();
});

test("recusa mostra \"Erro: \" e o texto na linha de status, e na caixa da tela inicial", async () => {
  const p = await abrir();
  const casos = [
    ["ficha", { id: 3 }, "nenhum jogo carregado"],
    ["ficha", { id: -1 }, "invalid args `id` for command `ficha`: invalid value: integer `-1`, expected u64"],
    ["ficha", { id: 1.5 }, "invalid args `id` for command `ficha`: invalid type: floating point `1.5`, expected u64"],
    ["ficha", { id: "3" }, "invalid args `id` for command `ficha`: invalid type: string \"3\", expected u64"],
    ["ficha", undefined, "command `ficha` missing required key `id`"],
    ["Ficha", { id: 3 }, "comando `Ficha` não encontrado"],
  ];
  for (const [cmd, args, texto] of casos) {
    const erro = await p.evaluate(([c, a]) => chamar(c, a ?? undefined).then(() => "resolveu", (e) => e), [cmd, args]);
    assert.equal(typeof erro, "string");
    assert.ok(erro.startsWith(texto), `${cmd}: ${erro}`);
    assert.equal(await p.textContent("#status"), "Erro: " + erro);
    assert.equal(await p.textContent("#erro-inicio"), "Erro: " + erro);
    assert.equal(await p.isVisible("#erro-inicio"), true);
  }
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("recusa não tratada abre a capa de falha, que não sai", async () => {
  const p = await abrir();
  await p.evaluate(() => { chamar("painel"); });
  const capa = p.locator(".falha");
  await capa.waitFor();
  assert.equal(await capa.textContent(), "Falha ao iniciar a interface:\n\nPromessa rejeitada: nenhum jogo carregado");
  assert.equal(await p.textContent("#status"), "Erro: nenhum jogo carregado");
  const estilo = await capa.evaluate((e) => {
    const s = getComputedStyle(e);
    return [s.position, s.zIndex, s.backgroundColor, s.top, s.left, s.whiteSpace].join("|");
  });
  assert.equal(estilo, "fixed|99|rgb(90, 31, 31)|0px|0px|pre-wrap");
  // An uncaught script error adds one more, with its line.
  await p.evaluate(() => setTimeout(() => { throw new Error("quebrou"); }));
  await p.locator(".falha").nth(1).waitFor();
  assert.match(await p.locator(".falha").nth(1).textContent(), /quebrou\n\(linha \d+\)$/);
  await p.close();
});

test("sem a ponte a capa explica e nada mais roda", async () => {
  const p = await abrir({ ponte: false });
  const capa = p.locator(".falha");
  await capa.waitFor();
  const texto = await capa.textContent();
  assert.ok(texto.startsWith("Falha ao iniciar a interface:\n\nA ponte com o backend não está disponível (window.ponte)"), texto);
  assert.equal(texto.split("\n").length, 5);
  assert.equal(await p.locator(".falha").count(), 1);
  assert.equal(await p.isVisible("#erro-inicio"), false);
  await p.close();
});

test("texto vindo de dados entra como texto, nunca como marcação", async () => {
  const p = await abrir();
  const r = await p.evaluate(() => {
    window.__injetado = 0;
    const maldoso = '<img src=x onerror="window.__injetado=1">"\'&';
    status(maldoso);
    const b = brasao('"><img src=x onerror="window.__injetado=2">');
    document.body.append(b);
    falharFeio(maldoso);
    return {
      status: document.querySelector("#status").textContent,
      filhosDoStatus: document.querySelector("#status").children.length,
      caixa: document.querySelector("#erro-inicio").children.length,
      imagensNoBrasao: b.querySelectorAll("img").length,
      sigla: b.querySelector("b").textContent,
      titulo: b.title,
      escapado: escapar(maldoso),
    };
  });
  await p.waitForTimeout(200);
  assert.equal(r.status, '<img src=x onerror="window.__injetado=1">"\'&');
  assert.equal(r.filhosDoStatus, 0);
  assert.equal(r.caixa, 0);
  assert.ok(r.imagensNoBrasao <= 1);
  assert.equal(r.sigla, '"><img src=x onerror="window.__injetado=2">');
  assert.equal(r.titulo, r.sigla);
  assert.equal(r.escapado, "&lt;img src=x onerror=&quot;window.__injetado=1&quot;&gt;&quot;&#39;&amp;");
  assert.equal(await p.evaluate(() => window.__injetado), 0);
  await p.close();
});

test("escudo sem arquivo some e deixa a sigla; LEIAME vem como texto", async () => {
  const p = await abrir();
  await p.evaluate(() => document.querySelector(".caixa-inicio").append(brasao("FLA")));
  await p.waitForFunction(() => document.querySelector(".caixa-inicio .brasao img") === null);
  assert.equal(await p.textContent(".caixa-inicio .brasao"), "FLA");
  const leiame = await fetch(base + "/escudos/LEIAME.md");
  assert.match(await leiame.text(), /^# Escudos dos clubes/);
  const escudo = await fetch(base + "/escudos/FLA.png");
  assert.match(escudo.headers.get("content-type"), /^text\/html/);
  await p.close();
});

test("hidden vence qualquer display de classe", async () => {
  const p = await abrir();
  const exibicoes = await p.evaluate(() =>
    ["#tela-jogo", "#ao-vivo", "#modal", "#demissao", "#proposta", "#ficha", "#negociar", "#badge-elenco"]
      .map((s) => getComputedStyle(document.querySelector(s)).display));
  assert.deepEqual(exibicoes, Array(8).fill("none"));
  await p.close();
});

test("dinheiro, faixa e nomeDivisao", async () => {
  const p = await abrir();
  const r = await p.evaluate(() => ({
    dinheiro: [-2500000, 1260000, 1250000, 1750000, 1350000, 999999, 1000, 999, 0, 999999999, 1234567, -2500, -1500000]
      .map(dinheiro),
    faixa: [75, 74, 55, 54].map(faixa),
    divisao: [nomeDivisao(5), (nomesDivisaoAtuais = [{ nivel: 1, nome: "Primeira" }, { nivel: 2, nome: "" }]),
      nomeDivisao(1), nomeDivisao(2), nomeDivisao(3)].filter((x) => typeof x === "string"),
  }));
  assert.deepEqual(r.dinheiro, ["-R$ 2,5 mi", "R$ 1,3 mi", "R$ 1,2 mi", "R$ 1,8 mi", "R$ 1,4 mi", "R$ 999 mil",
    "R$ 1 mil", "R$ 999", "R$ 0", "R$ 1000,0 mi", "R$ 1,2 mi", "-R$ 2 mil", "-R$ 1,5 mi"]);
  assert.deepEqual(r.faixa, ["bom", "medio", "medio", "ruim"]);
  assert.deepEqual(r.divisao, ["Divisão 5", "Primeira", "Série B", "Série C"]);
  await p.close();
});

// A bridge of the test's own, for the helpers that need a running career.
const PONTE_FALSA = `
  window.__respostas = {};
  window.ponte = { invoke: (cmd, args) => {
    const r = window.__respostas[cmd];
    if (r === undefined) return Promise.reject("sem resposta para " + cmd);
    return Promise.resolve(JSON.parse(JSON.stringify(r)));
  } };`;

test("lista de campeonatos só é refeita quando muda, e marca o atual", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    document.body.append(el("select", { id: "tab-campeonato" }));
    estado.painel = { pais: "BR" };
    const liga = (pais, pais_nome, divisao, nome, seu) => ({ tipo: "liga", pais, pais_nome, divisao, nome, seu });
    const base = [liga("BR", "Brasil", 1, "Série A", true), liga("BR", "Brasil", 2, "Série B", false),
      { tipo: "estadual", pais: "BR", uf: "SP", nome: "Paulista <b>", seu: false }, liga("AR", "Argentina", 1, "Primera", false)];
    window.__respostas.campeonatos = base;
    await desenharSeletorDeCampeonato();
    const lista = document.querySelector("#tab-campeonato");
    const primeira = {
      grupos: Array.from(lista.querySelectorAll("optgroup"), (g) => g.label),
      opcoes: Array.from(lista.options, (o) => o.value + "=" + o.textContent),
      valor: lista.value,
    };
    lista.options[1].dataset.marca = "1";
    await desenharSeletorDeCampeonato();
    const mantida = lista.options[1].dataset.marca === "1";
    window.__respostas.campeonatos = base.map((c, i) => ({ ...c, seu: i === 1 }));
    await desenharSeletorDeCampeonato();
    const refeita = lista.options[1].dataset.marca === undefined;
    const estrela = Array.from(lista.options, (o) => o.textContent).filter((t) => t.startsWith("★ "));
    return { primeira, mantida, refeita, estrela };
  });
  assert.deepEqual(r.primeira.grupos, ["Brasil", "Estaduais", "Argentina"]);
  assert.deepEqual(r.primeira.opcoes, ["l:BR:1=★ Série A", "l:BR:2=Série B", "e:BR:SP=Paulista <b>", "l:AR:1=Primera"]);
  assert.equal(r.primeira.valor, "l:BR:1");
  assert.equal(r.mantida, true);
  assert.equal(r.refeita, true);
  assert.deepEqual(r.estrela, ["★ Série B"]);
  await p.close();
});

test("filtro de país do mercado troca as divisões e volta a \"Todas as divisões\"", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    document.body.append(el("select", { id: "f-pais" }), el("select", { id: "f-divisao" }));
    estado.painel = { pais: "BR" };
    nomesDivisaoAtuais = [{ nivel: 1, nome: "Série A" }, { nivel: 2, nome: "Série B" }];
    window.__respostas.listar_paises_do_mundo = [
      { codigo: "BR", nome: "Brasil", divisoes: nomesDivisaoAtuais },
      { codigo: "AR", nome: "Argentina", divisoes: [{ nivel: 1, nome: "Primera" }] },
    ];
    await preencherFiltroDeDivisao();
    const pais = document.querySelector("#f-pais");
    const divisao = document.querySelector("#f-divisao");
    const antes = { paises: Array.from(pais.options, (o) => o.textContent), pais: pais.value,
      divisoes: Array.from(divisao.options, (o) => o.textContent) };
    divisao.value = "2";
    pais.value = "AR";
    pais.dispatchEvent(new Event("change"));
    return { antes, depois: Array.from(divisao.options, (o) => o.textContent), valor: divisao.value };
  });
  assert.deepEqual(r.antes.paises, ["Todos os países", "Brasil", "Argentina"]);
  assert.equal(r.antes.pais, "BR");
  assert.deepEqual(r.antes.divisoes, ["Todas as divisões", "Série A", "Série B"]);
  assert.deepEqual(r.depois, ["Todas as divisões", "Primera"]);
  assert.equal(r.valor, "");
  await p.close();
});

// Every name that the script calls is defined by the script or by the browser: a call of
// a function that does not exist yet only fails when its path runs, maybe in a career.
test("o script não chama função que não existe", async () => {
  const { readFileSync } = await import("node:fs");
  const fonte = readFileSync(new URL("../../ui/app.js", import.meta.url), "utf8")
    .replace(/\/\*[\s\S]*?\*\//g, " ")
    .replace(/`(?:\\[\s\S]|[^\\`])*`|"(?:\\.|[^\\"\n])*"|'(?:\\.|[^\\'\n])*'/g, '""')
    .replace(/\/\/[^\n]*/g, " ")
    .replace(/\/(?:\\.|[^\\/\n])+\/[gimsuy]*/g, '""');
  const palavras = new Set(["if", "for", "while", "switch", "catch", "function", "return", "typeof", "await",
    "new", "super", "with", "async", "of", "in", "else", "do", "void", "delete", "throw"]);
  const declarados = new Set();
  const juntar = (lista) => lista.split(/[,\s{}[\]=.]+/).filter(Boolean).forEach((n) => declarados.add(n));
  for (const m of fonte.matchAll(/\bfunction\s*([\w$]*)\s*\(([^)]*)\)/g)) { declarados.add(m[1]); juntar(m[2]); }
  for (const m of fonte.matchAll(/\b(?:const|let|var)\s+([\w$]+)/g)) declarados.add(m[1]);
  for (const m of fonte.matchAll(/\(([^()]*)\)\s*=>/g)) juntar(m[1]);
  for (const m of fonte.matchAll(/([\w$]+)\s*=>/g)) declarados.add(m[1]);
  const chamados = new Set();
  for (const m of fonte.matchAll(/(?<![\w$.])([A-Za-z_$][\w$]*)\s*\(/g)) {
    if (!palavras.has(m[1]) && !declarados.has(m[1])) chamados.add(m[1]);
  }
  const p = await abrir();
  const faltam = await p.evaluate((nomes) => nomes.filter((n) => typeof globalThis[n] === "undefined"), [...chamados]);
  assert.deepEqual(faltam, []);
  await p.close();
});

test("escolher um campeonato, liga ou estadual, recarrega a tabela sem falha", async () => {
  const p = await abrir({ ponte: false, falsa: true });
  const r = await p.evaluate(async () => {
    document.body.append(el("select", { id: "tab-campeonato" }), el("div", { id: "abas-tabela" }));
    estado.painel = { pais: "BR" };
    nomesDivisaoAtuais = [{ nivel: 1, nome: "Série A" }, { nivel: 2, nome: "Série B" }];
    window.__respostas.campeonatos = [
      { tipo: "liga", pais: "BR", pais_nome: "Brasil", divisao: 1, nome: "Série A", seu: true },
      { tipo: "liga", pais: "BR", pais_nome: "Brasil", divisao: 2, nome: "Série B", seu: false },
      { tipo: "estadual", pais: "BR", uf: "SP", nome: "Paulista", seu: false },
    ];
    await desenharSeletorDeCampeonato();
    const lista = document.querySelector("#tab-campeonato");
    const escolher = async (valor) => {
      lista.value = valor;
      lista.dispatchEvent(new Event("change"));
      await new Promise((r) => setTimeout(r, 50));
      return { valor: lista.value, ativa: document.querySelector("#abas-tabela .ativa")?.dataset.div ?? null,
        estadual: estado.estadualTabela, pais: estado.paisTabela, divisao: estado.divisaoTabela };
    };
    return [await escolher("l:BR:2"), await escolher("e:BR:SP")];
  });
  assert.deepEqual(r[0], { valor: "l:BR:2", ativa: "2", estadual: null, pais: null, divisao: 2 });
  assert.deepEqual(r[1], { valor: "e:BR:SP", ativa: "2", estadual: { pais: "BR", uf: "SP" }, pais: null, divisao: 2 });
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});

test("argumentos que JSON não leva: promessa rejeitada com texto, sem exceção síncrona", async () => {
  const p = await abrir();
  const r = await p.evaluate(async () => {
    const ciclo = {};
    ciclo.eu = ciclo;
    const resultados = [];
    for (const args of [ciclo, { id: 10n }]) {
      let promessa;
      try {
        promessa = window.ponte.invoke("ficha", args);
      } catch (e) {
        resultados.push("lançou: " + e);
        continue;
      }
      resultados.push(await promessa.then(() => "resolveu", (e) => e));
    }
    const viaChamar = await chamar("ficha", { id: 1n }).then(() => "resolveu", (e) => e);
    return { resultados, viaChamar, status: document.querySelector("#status").textContent };
  });
  for (const e of r.resultados) {
    assert.equal(typeof e, "string");
    assert.ok(e.startsWith("argumentos que não cabem em JSON para o comando `ficha`: "), e);
  }
  assert.equal(r.status, "Erro: " + r.viaChamar);
  await p.waitForTimeout(100);
  assert.equal(await p.locator(".falha").count(), 0);
  await p.close();
});
