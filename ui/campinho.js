"use strict";
// The small pitch that the line-up, the match, the clubs' pages and the national team
// share, and the tactical grid under the line-up's drag.

// ---------------------------------------------------------------- small pitch and tactical grid

const CP_BASE = 6;
const CP_ALTURA = 82;
const CP_MEIA_LARGURA = 45;
const ARRASTO_LIMIAR = 4;

function lugarNoCampinho(x, y) {
  return { esq: 50 + y * CP_MEIA_LARGURA, base: CP_BASE + x * CP_ALTURA };
}
function ancoraDoLugar(esq, base) {
  return { x: (base - CP_BASE) / CP_ALTURA, y: (esq - 50) / CP_MEIA_LARGURA };
}

function primeiroNome(nome) {
  const partes = String(nome).split(" ").filter((p) => p);
  return partes.length <= 2 ? partes.join(" ") : partes.slice(0, 2).join(" ");
}

// A name on the pitch breaks between its words, never inside one: the box's type shrinks
// until its widest word fits the box. That word's width is measured once, in ems of the
// names' own type, by a span kept out of sight.
const largurasDasPalavras = new Map();
let medidorDePalavras = null;
function palavraMaisLarga(nome) {
  if (!medidorDePalavras) {
    medidorDePalavras = el("span", { classe: "cp-medida", "aria-hidden": "true" });
    document.body.append(medidorDePalavras);
  }
  let maior = 0;
  for (const palavra of nome.split(" ").filter((p) => p)) {
    if (!largurasDasPalavras.has(palavra)) {
      medidorDePalavras.textContent = palavra;
      largurasDasPalavras.set(palavra, medidorDePalavras.getBoundingClientRect().width / 100);
    }
    maior = Math.max(maior, largurasDasPalavras.get(palavra));
  }
  return maior;
}

// The slots by depth: a slot joins the last line when within 0.09 of its first slot.
function linhasDoTime(vagas) {
  const ordem = vagas.map((v, i) => [v, i]).sort((a, b) => a[0].x - b[0].x || a[1] - b[1]).map((p) => p[0]);
  const linhas = [];
  for (const v of ordem) {
    const ultima = linhas[linhas.length - 1];
    if (ultima && Math.abs(v.x - ultima[0].x) < 0.09) ultima.push(v);
    else linhas.push([v]);
  }
  return linhas.map((l) => l.map((v, i) => [v, i]).sort((a, b) => a[0].y - b[0].y || a[1] - b[1]).map((p) => p[0]));
}

function bordasDaGrade(centros, min, max) {
  const b = [min];
  for (let i = 1; i < centros.length; i++) b.push((centros[i - 1] + centros[i]) / 2);
  b.push(max);
  return b;
}

function maisPerto(centros, v) {
  let melhor = 0;
  for (let i = 1; i < centros.length; i++) if (Math.abs(centros[i] - v) < Math.abs(centros[melhor] - v)) melhor = i;
  return melhor;
}

function casinhaDe(g, x, y) {
  return { f: maisPerto(g.faixas, x), c: maisPerto(g.corredores, y) };
}

// The goalkeeper's cells come from the core; the page only picks the nearest of them.
function casinhaPermitida(g, vaga, x, y) {
  if (vaga !== 0 || !g.goleiro.length) return casinhaDe(g, x, y);
  let melhor = null, menor = Infinity;
  for (const [f, c] of g.goleiro) {
    const d = Math.abs(g.faixas[f] - x) + Math.abs(g.corredores[c] - y);
    if (d < menor) { menor = d; melhor = { f, c }; }
  }
  return melhor;
}

function nomeDaCasinha(g, k) {
  return g.nome_faixa[k.f] + ", " + g.nome_corredor[k.c];
}

function desenharGrade(alvo, g) {
  const bf = bordasDaGrade(g.faixas, 0, 1);
  const bc = bordasDaGrade(g.corredores, -1, 1);
  const grade = el("div", { classe: "cp-grade" });
  for (let f = 0; f < g.faixas.length; f++) {
    for (let c = 0; c < g.corredores.length; c++) {
      const ultimaF = f === g.faixas.length - 1, ultimoC = c === g.corredores.length - 1;
      const baixo = f === 0 ? 0 : CP_BASE + bf[f] * CP_ALTURA;
      const topo = ultimaF ? 100 : CP_BASE + bf[f + 1] * CP_ALTURA;
      const esq = c === 0 ? 0 : 50 + bc[c] * CP_MEIA_LARGURA;
      const dir = ultimoC ? 100 : 50 + bc[c + 1] * CP_MEIA_LARGURA;
      const casa = el("div", {
        classe: "cp-casa" + (ultimoC ? " fim-corredor" : "") + (ultimaF ? " fim-faixa" : ""),
        "data-f": f, "data-c": c, title: nomeDaCasinha(g, { f, c }),
      });
      casa.style.bottom = baixo + "%";
      casa.style.height = (topo - baixo) + "%";
      casa.style.left = esq + "%";
      casa.style.width = (dir - esq) + "%";
      grade.append(casa);
    }
  }
  alvo.append(grade);
}

function acenderCasinha(caixa, k) {
  caixa.querySelectorAll(".cp-casa.mira").forEach((c) => c.classList.remove("mira"));
  if (k) {
    const casa = caixa.querySelector('.cp-casa[data-f="' + k.f + '"][data-c="' + k.c + '"]');
    if (casa) casa.classList.add("mira");
  }
}

// The window shows the title of the box under a resting pointer as a tooltip, in the middle
// of a drag too: it would cover the pitch under the dragged box until the pointer moved on.
// While a box is dragged, the pitch's boxes keep their titles aside.
function guardarTitulos(caixa) {
  for (const b of caixa.querySelectorAll(".cp-jog[title]")) {
    b.dataset.titulo = b.title;
    b.removeAttribute("title");
  }
}
function devolverTitulos(caixa) {
  for (const b of caixa.querySelectorAll(".cp-jog[data-titulo]")) {
    b.title = b.dataset.titulo;
    delete b.dataset.titulo;
  }
}

function ligarArrasto(caixa, alvo, vaga, aoSoltar) {
  alvo.addEventListener("pointerdown", (ev) => {
    const g = caixa.grade;
    if (ev.button !== 0 || !g) return;
    const x0 = ev.clientX, y0 = ev.clientY;
    const ret = caixa.getBoundingClientRect();
    let arrastando = false, casinha = null;
    const mover = (e) => {
      if (!arrastando) {
        if (Math.abs(e.clientX - x0) + Math.abs(e.clientY - y0) < ARRASTO_LIMIAR) return;
        arrastando = true;
        alvo.classList.add("arrastando");
        caixa.classList.add("movendo");
        guardarTitulos(caixa);
        try { alvo.setPointerCapture(e.pointerId); } catch (_) { /* the pointer is gone */ }
      }
      const esq = (e.clientX - ret.left) / ret.width * 100;
      const base = (ret.bottom - e.clientY) / ret.height * 100;
      const a = ancoraDoLugar(esq, base);
      casinha = casinhaPermitida(g, vaga, a.x, a.y);
      const l = lugarNoCampinho(g.faixas[casinha.f], g.corredores[casinha.c]);
      alvo.style.left = l.esq + "%";
      alvo.style.bottom = l.base + "%";
      acenderCasinha(caixa, casinha);
    };
    const soltar = () => {
      document.removeEventListener("pointermove", mover);
      document.removeEventListener("pointerup", soltar);
      document.removeEventListener("pointercancel", soltar);
      if (!arrastando) return;
      alvo.classList.remove("arrastando");
      caixa.classList.remove("movendo");
      devolverTitulos(caixa);
      acenderCasinha(caixa, null);
      alvo.dataset.arrastou = "1";
      if (casinha) aoSoltar(vaga, g.faixas[casinha.f], g.corredores[casinha.c], nomeDaCasinha(g, casinha));
    };
    document.addEventListener("pointermove", mover);
    document.addEventListener("pointerup", soltar);
    document.addEventListener("pointercancel", soltar);
  });
}

function desenharCampinho(alvo, vagas, opcoes) {
  const o = opcoes || {};
  alvo.replaceChildren(
    el("div", { classe: "cp-linha meio" }), el("div", { classe: "cp-circulo" }),
    el("div", { classe: "cp-area alta" }), el("div", { classe: "cp-area baixa" }));
  alvo.grade = o.grade || null;
  if (o.grade && o.aoArrastar) desenharGrade(alvo, o.grade);
  const linhas = linhasDoTime(vagas);
  const maior = Math.max(0, ...linhas.map((l) => l.length));
  const vao = Math.min(26, 68 / Math.max(1, maior - 1));
  const largura = Math.min(23, vao - 1.5);
  alvo.style.setProperty("--cp-largura", largura + "%");
  const lugares = new Map();
  const larguras = new Map();
  for (const linha of linhas) {
    const n = linha.length;
    const g = Math.min(26, 68 / Math.max(1, n - 1));
    const media = linha.reduce((s, v) => s + v.x, 0) / n;
    linha.forEach((v, k) => {
      lugares.set(v, o.livre ? lugarNoCampinho(v.x, v.y)
        : { esq: 50 + (k - (n - 1) / 2) * g, base: CP_BASE + media * CP_ALTURA });
    });
    // Free anchors of one line may stand closer than the tidy gap (three centre-backs
    // 9 % apart): a box then takes the whole distance to its nearest neighbour of the
    // line, but for a few pixels between them.
    if (o.livre) {
      for (const v of linha) {
        const vizinho = Math.min(...linha.filter((u) => u !== v)
          .map((u) => Math.abs(lugares.get(u).esq - lugares.get(v).esq)));
        if (vizinho < largura) larguras.set(v, vizinho);
      }
    }
  }
  for (const v of vagas) {
    const l = lugares.get(v);
    const num = o.numero ? o.numero(v) : { texto: v.habilidade, classe: faixa(v.habilidade) };
    const nome = primeiroNome(v.nome);
    const classes = ["cp-jog"];
    if (o.selecionado !== undefined && o.selecionado !== null && v.id === o.selecionado) classes.push("sel");
    if (o.estrela && o.estrela(v)) classes.push("eleito");
    if (v.fora_de_posicao) classes.push("improvisado");
    if (v.disponivel === false) classes.push("indisponivel");
    if (v.em_campo === false) classes.push("expulso");
    if (v.entrou_do_banco) classes.push("entrou");
    let dica = v.nome + " · " + v.posicao + (v.fora_de_posicao ? " improvisado" : "");
    if (v.motivo) dica += " · " + v.motivo;
    // Never a form's submit button, wherever the pitch is drawn. A slot with no stamina
    // figure (missing or null) draws no bar: an empty one would read as an exhausted player.
    const botao = el("button", { type: "button", classe: classes.join(" "), title: dica, "data-vaga": v.vaga },
      classes.includes("eleito") ? el("span", { classe: "cp-estrela", "aria-hidden": "true" }, "★") : null,
      el("span", { classe: "cp-num " + num.classe }, num.texto),
      el("span", { classe: "cp-nome" }, nome),
      el("span", { classe: "cp-papel" }, v.papel || v.posicao),
      v.folego !== undefined && v.folego !== null ? el("span", { classe: "cp-folego" }, barraDe(v.folego)) : null);
    botao.style.left = l.esq + "%";
    botao.style.bottom = l.base + "%";
    // The box's width in per cent of the pitch, which its name's type is fitted to; a box
    // squeezed between close neighbours leaves them 3 px.
    const caixa = larguras.has(v) ? larguras.get(v) : largura;
    botao.style.setProperty("--cp-caixa", caixa);
    botao.style.setProperty("--cp-palavra", palavraMaisLarga(nome) || 1);
    if (larguras.has(v)) {
      botao.style.setProperty("--cp-folga", "3px");
      botao.style.width = "calc(" + caixa + "% - 3px)";
    }
    botao.addEventListener("click", () => {
      if (botao.dataset.arrastou) {
        delete botao.dataset.arrastou;
        return;
      }
      if (o.aoClicar) o.aoClicar(v);
    });
    if (o.aoArrastar) {
      botao.classList.add("movivel");
      ligarArrasto(alvo, botao, v.vaga, o.aoArrastar);
    }
    alvo.append(botao);
  }
}

function barraDe(v) {
  const b = el("i", { classe: faixa(v) });
  b.style.width = v + "%";
  return b;
}
