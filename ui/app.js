"use strict";
// Quintavera: the page's one script. It holds no game rule: every figure comes
// from a command of the core, called through the window's bridge object.
//
// Anything that comes from the core (club, player and coach names, news, the
// core's own sentences) is outside input and always goes into the page as text:
// through textContent, the `el` builder or `escapar`, never as raw markup.

// ---------------------------------------------------------------- failures first

function escapar(valor) {
  return String(valor)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

function falharFeio(msg) {
  const capa = document.createElement("div");
  capa.className = "falha";
  capa.style.cssText =
    "position:fixed;top:0;right:0;bottom:0;left:0;z-index:99;background:#5a1f1f;color:#fff;" +
    "padding:26px;font:13px/1.6 Consolas,'DejaVu Sans Mono',monospace;white-space:pre-wrap;" +
    "overflow:auto;";
  capa.textContent = "Falha ao iniciar a interface:\n\n" + String(msg);
  document.body.appendChild(capa);
}

window.addEventListener("error", (ev) => {
  falharFeio(String(ev.message) + "\n(linha " + ev.lineno + ")");
});
window.addEventListener("unhandledrejection", (ev) => {
  falharFeio("Promessa rejeitada: " + String(ev.reason));
});

// ---------------------------------------------------------------- shared helpers

const $ = (seletor) => document.querySelector(seletor);
const $$ = (seletor) => Array.from(document.querySelectorAll(seletor));

// Builds an element; strings among the children become text nodes, never markup.
function el(tag, atributos, ...filhos) {
  const e = document.createElement(tag);
  for (const [chave, valor] of Object.entries(atributos || {})) {
    if (valor === null || valor === undefined || valor === false) continue;
    if (chave === "classe") e.className = valor;
    else if (chave.startsWith("on") && typeof valor === "function") e.addEventListener(chave.slice(2), valor);
    else e.setAttribute(chave, valor === true ? "" : String(valor));
  }
  for (const f of filhos.flat()) {
    if (f === null || f === undefined || f === false) continue;
    e.append(f instanceof Node ? f : document.createTextNode(String(f)));
  }
  return e;
}

const estado = {
  painel: null,
  clubes: [],
  paises: [],
  paisEscolhido: null,
  paisTabela: null,
  estadualTabela: null,
  demissaoVista: null,
  demissaoNova: false,
  divisaoEscolhida: 1,
  clubeEscolhido: null,
  divisaoTabela: 1,
  trocaSelecionada: null,
  ordem: { col: null, desc: false },
  clubesCarreira: [],
};
let nomesDivisaoAtuais = null;
let campeonatosDoMundo = [];
let paisesDoMundo = [];

const NOMES_DIVISAO = ["Série A", "Série B", "Série C", "Série D"];
const MESES = ["janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
  "agosto", "setembro", "outubro", "novembro", "dezembro"];
const DIAS = ["dom", "seg", "ter", "qua", "qui", "sex", "sáb"];

// Same text as the core's money text. The quotient is rounded to one decimal from
// its exact value, and an exact half goes to the even tenth (toFixed would go up).
function dinheiro(v) {
  const n = Number(v);
  const sinal = n < 0 ? "-" : "";
  const a = Math.abs(n);
  if (a >= 1000000) {
    const q = a / 1000000;
    let texto;
    const quartos = q * 4; // exact: a tie in tenths is an odd number of quarters
    if (Number.isInteger(quartos) && quartos % 2 === 1) {
      const baixo = Math.floor(q * 10);
      const dez = baixo % 2 === 0 ? baixo : baixo + 1;
      texto = Math.floor(dez / 10) + "." + (dez % 10);
    } else {
      texto = q.toFixed(1);
    }
    return sinal + "R$ " + texto.replace(".", ",") + " mi";
  }
  if (a >= 1000) return sinal + "R$ " + Math.floor(a / 1000) + " mil";
  return sinal + "R$ " + a;
}

function faixa(v) {
  if (v >= 75) return "bom";
  if (v >= 55) return "medio";
  return "ruim";
}

function nomeDivisao(d) {
  const achada = (nomesDivisaoAtuais || []).find((x) => x.nivel === d);
  if (achada && achada.nome) return achada.nome;
  if (d >= 1 && d <= NOMES_DIVISAO.length) return NOMES_DIVISAO[d - 1];
  return "Divisão " + d;
}

function divisoesDoPais(codigo) {
  const pais = estado.paises.find((p) => p.codigo === codigo);
  return pais ? pais.divisoes : [];
}

// A club's crest: the image covers the code when its file exists, and removes
// itself when it doesn't, leaving the code as text.
function brasao(sigla) {
  const img = el("img", { src: "escudos/" + encodeURIComponent(sigla) + ".png", alt: "" });
  img.addEventListener("error", () => img.remove());
  return el("span", { classe: "brasao", title: sigla }, img, el("b", null, sigla));
}

function maiuscula(texto) {
  const s = String(texto);
  return s.charAt(0).toUpperCase() + s.slice(1);
}

function nomeDaCopa() {
  return (estado.painel && estado.painel.copa_nome) || "Copa nacional";
}

function etiquetaDeOrigem(r) {
  const paisDaCarreira = estado.painel ? estado.painel.pais : null;
  if (r.pais && r.pais !== paisDaCarreira) return r.pais;
  const nome = nomeDivisao(r.divisao);
  return nome.charAt(nome.length - 1);
}

function dataCurta(d) {
  return d.dia + " de " + MESES[d.mes - 1];
}

function paisDaTabela() {
  const lista = paisesDoMundo.length ? paisesDoMundo : estado.paises;
  return lista.find((p) => p.codigo === estado.paisTabela) || null;
}

function divisoesDaTabela(seletor) {
  if (seletor === "#abas-tabela" && estado.paisTabela) {
    const pais = paisDaTabela();
    if (pais) return pais.divisoes;
  }
  return nomesDivisaoAtuais || [];
}

function desenharAbasDeDivisao(seletor, marcada) {
  const caixa = $(seletor);
  if (!caixa) return;
  caixa.replaceChildren();
  for (const d of divisoesDaTabela(seletor)) {
    const ativa = d.nivel === marcada();
    caixa.append(el("button", { classe: ativa ? "aba ativa" : "aba", "data-div": d.nivel }, d.nome || nomeDivisao(d.nivel)));
  }
}

function chaveDeCampeonato(c) {
  return c.tipo === "estadual" ? "e:" + c.pais + ":" + c.uf : "l:" + c.pais + ":" + c.divisao;
}

function campeonatoAtual() {
  if (estado.estadualTabela) return "e:" + estado.estadualTabela.pais + ":" + estado.estadualTabela.uf;
  const pais = estado.paisTabela || (estado.painel ? estado.painel.pais : "");
  return "l:" + pais + ":" + estado.divisaoTabela;
}

// The Tabela tab's championship list. Rebuilt only when the championships or the
// user's mark changed, so the list keeps its options and the user's choice.
async function desenharSeletorDeCampeonato() {
  const lista = $("#tab-campeonato");
  if (!lista) return;
  try {
    campeonatosDoMundo = await chamar("campeonatos");
  } catch (erro) {
    // the previous list stays; the status line already shows the error
  }
  if (!campeonatosDoMundo.length) return;
  const assinatura = campeonatosDoMundo.map((c) => (c.seu ? "*" : "") + chaveDeCampeonato(c)).join("|");
  if (lista.dataset.montado !== assinatura) {
    const grupos = new Map();
    for (const c of campeonatosDoMundo) {
      const grupo = c.tipo === "estadual" ? "Estaduais" : c.pais_nome;
      if (!grupos.has(grupo)) grupos.set(grupo, []);
      grupos.get(grupo).push(c);
    }
    lista.replaceChildren(...Array.from(grupos, ([nome, membros]) =>
      el("optgroup", { label: nome }, membros.map((c) =>
        el("option", { value: chaveDeCampeonato(c) }, (c.seu ? "★ " : "") + c.nome)))));
    lista.dataset.montado = assinatura;
    lista.onchange = () => {
      const escolhido = campeonatosDoMundo.find((c) => chaveDeCampeonato(c) === lista.value);
      if (escolhido) escolherCampeonato(escolhido);
    };
  }
  lista.value = campeonatoAtual();
}

// The Tabela tab's loader. The tab's own table comes with the tab; until then showing
// it keeps its championship list and division row in step with the choice.
async function carregarTabela() {
  desenharAbasDeDivisao("#abas-tabela", () => estado.divisaoTabela);
  await desenharSeletorDeCampeonato();
}

function escolherCampeonato(c) {
  if (c.tipo === "estadual") {
    estado.estadualTabela = { pais: c.pais, uf: c.uf };
  } else {
    estado.estadualTabela = null;
    estado.paisTabela = estado.painel && c.pais === estado.painel.pais ? null : c.pais;
    estado.divisaoTabela = c.divisao;
    desenharAbasDeDivisao("#abas-tabela", () => estado.divisaoTabela);
  }
  carregarTabela();
}

// The market's country filter, filled once, and its division filter.
async function preencherFiltroDeDivisao() {
  const paises = $("#f-pais");
  if (paises && !paisesDoMundo.length) {
    try {
      paisesDoMundo = await chamar("listar_paises_do_mundo");
    } catch (erro) {
      paisesDoMundo = [];
    }
    paises.replaceChildren(el("option", { value: "" }, "Todos os países"),
      ...paisesDoMundo.map((p) => el("option", { value: p.codigo }, p.nome)));
    paises.value = estado.painel ? estado.painel.pais : "";
    paises.onchange = () => {
      divisoesDoFiltro();
      const divisao = $("#f-divisao");
      if (divisao) divisao.value = "";
    };
  }
  divisoesDoFiltro();
}

function divisoesDoFiltro() {
  const divisao = $("#f-divisao");
  if (!divisao) return;
  const paises = $("#f-pais");
  const pais = paises ? paisesDoMundo.find((p) => p.codigo === paises.value) : null;
  const lista = pais ? pais.divisoes : (nomesDivisaoAtuais || []);
  const antes = divisao.value;
  divisao.replaceChildren(el("option", { value: "" }, "Todas as divisões"),
    ...lista.map((d) => el("option", { value: d.nivel }, d.nome || nomeDivisao(d.nivel))));
  divisao.value = lista.some((d) => String(d.nivel) === antes) ? antes : "";
}

// ---------------------------------------------------------------- status and bridge

function status(msg) {
  const texto = String(msg);
  $("#status").textContent = texto;
  if (!$("#tela-inicio").hidden) {
    const caixa = $("#erro-inicio");
    caixa.textContent = texto;
    caixa.hidden = false;
  }
}

async function chamar(cmd, args) {
  try {
    return args === undefined ? await window.ponte.invoke(cmd) : await window.ponte.invoke(cmd, args);
  } catch (erro) {
    status("Erro: " + erro);
    throw erro;
  }
}

// ---------------------------------------------------------------- start

function ponteDisponivel() {
  let falta = null;
  if (typeof window.ponte !== "object" || window.ponte === null) falta = "window.ponte";
  else if (typeof window.ponte.invoke !== "function") falta = "window.ponte.invoke";
  if (falta === null) return true;
  falharFeio(
    "A ponte com o backend não está disponível (" + falta + ").\n" +
    "Em geral a configuração da janela não expõe a ponte como objeto global da página.\n" +
    "Ou a página foi aberta direto num navegador, e não pelo executável do jogo.");
  return false;
}

function ligarControles() {}

async function iniciarTelaInicial() {}

if (ponteDisponivel()) {
  ligarControles();
  iniciarTelaInicial().catch((erro) => {
    falharFeio("Não foi possível montar a tela inicial:\n" + erro);
  });
}
