// The small pitch on its four screens (line-up tab, watched match's bench, round's and
// championship's best elevens) at the window's own size and at its minimum: every one of
// the seven formations measured on screen, with long short names.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, paginaComCarreiraNova, TAMANHOS } from "./ambiente.mjs";

let ambiente, p, paginaDaPartida;

before(async () => {
  ambiente = await abrirAmbiente("qv-campinho-");
  p = await paginaComCarreiraNova(ambiente);
});

after(async () => {
  if (paginaDaPartida) await paginaDaPartida.close();
  if (ambiente) await ambiente.fechar();
});

// Short names of twelve letters, wide ones among them.
const NOMES = ["Maximilianoo", "Wellingtonmw", "Wanderson Mo"];

// The seven formations' slots as the core draws them, with twelve-letter names (asked
// once: while a watched match is open the core changes no formation).
let asFormacoes = null;
async function formacoes() {
  asFormacoes ??= await p.evaluate(async (nomes) => {
    const vista = await chamar("escalacao");
    const todas = [];
    for (const nome of vista.formacoes) {
      const v = await chamar("definir_formacao", { nome });
      todas.push({ nome, vista: v, vagas: v.vagas.map((s, i) => ({ ...s, nome: nomes[i % nomes.length] })) });
    }
    await chamar("definir_formacao", { nome: vista.formacao });
    return todas;
  }, NOMES);
  return asFormacoes;
}

// Each screen, drawn by its own function with the slots given; answers the pitch's selector.
const TELAS = {
  escalacao: (f) => {
    $$(".aba-conteudo").forEach((s) => s.classList.toggle("ativa", s.dataset.aba === "escalacao"));
    esc.sel = null;
    esc.dados = { ...f.vista, vagas: f.vagas };
    desenharEscalacao();
    return "#esc-campo";
  },
  banco: (f) => {
    $("#ao-vivo").hidden = false;
    $("#av-banco").hidden = false;
    viva = { e: { subs_restantes: 5, banco: [],
      em_campo: f.vagas.map((s) => ({ ...s, folego: 80, em_campo: true, entrou_do_banco: false })) }, saiu: null };
    $("#av-campo").hidden = true;
    arrumarColunas();
    desenharBanco();
    return "#av-campinho";
  },
  rodada: (f) => {
    $("#modal").hidden = false;
    mostrarSelecaoDaRodada({ selecao: f.vagas.map((s, i) => ({ ...s, nota: 6 + i / 10, gols: 0, assistencias: 0, seu: false })) });
    $("#modal-selecao").hidden = false;
    return "#modal-selecao-campo";
  },
  campeonato: (f) => {
    $$(".aba-conteudo").forEach((s) => s.classList.toggle("ativa", s.dataset.aba === "tabela"));
    $("#tab-liga-extras").hidden = false;
    desenharSelecao({ minimo_selecao: 3, selecao: f.vagas.map((s, i) => ({ ...s, nota: 6 + i / 10, sigla: "AAA" })) });
    return "#lid-selecao-campo";
  },
};

// Boxes that overlap (by more than a rounding's half pixel) and names cut, on one pitch.
function medir(seletor) {
  const caixas = [...document.querySelectorAll(seletor + " .cp-jog")].map((b) => ({
    vaga: b.dataset.vaga, r: b.getBoundingClientRect(), nome: b.querySelector(".cp-nome") }));
  const campo = document.querySelector(seletor).getBoundingClientRect();
  const sobrepostas = [];
  for (let i = 0; i < caixas.length; i++) {
    for (let j = i + 1; j < caixas.length; j++) {
      const a = caixas[i].r, b = caixas[j].r;
      const dx = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const dy = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (dx > 0.5 && dy > 0.5) sobrepostas.push(caixas[i].vaga + "×" + caixas[j].vaga + " (" + dx.toFixed(1) + "×" + dy.toFixed(1) + ")");
    }
  }
  const cortados = caixas.filter((c) => c.nome.scrollWidth > c.nome.clientWidth || c.nome.scrollHeight > c.nome.clientHeight + 1)
    .map((c) => c.vaga + " " + c.nome.textContent);
  const fora = caixas.filter((c) => c.r.left < campo.left - 0.5 || c.r.right > campo.right + 0.5 ||
    c.r.top < campo.top - 0.5 || c.r.bottom > campo.bottom + 0.5).map((c) => c.vaga);
  return { n: caixas.length, largura: campo.width, altura: campo.height, sobrepostas, cortados, fora };
}

test("nenhuma caixa sobre outra nas sete formações, nas quatro telas, a 1100 × 800 e 1024 × 768", async () => {
  const todas = await formacoes();
  assert.equal(todas.length, 7);
  const falhas = [];
  for (const [largura, altura] of TAMANHOS) {
    await p.setViewportSize({ width: largura, height: altura });
    for (const [tela, desenhar] of Object.entries(TELAS)) {
      for (const f of todas) {
        const seletor = await p.evaluate(([fonte, f]) => (0, eval)("(" + fonte + ")")(f), [desenhar.toString(), f]);
        const m = await p.evaluate(medir, seletor);
        const onde = `${largura}×${altura} ${tela} ${f.nome} (campo ${m.largura.toFixed(0)}×${m.altura.toFixed(0)})`;
        assert.equal(m.n, 11, onde);
        if (m.sobrepostas.length) falhas.push(onde + ": sobrepostas " + m.sobrepostas.join(", "));
        if (m.fora.length) falhas.push(onde + ": fora do campo " + m.fora.join(", "));
        // Every screen shows a short name of twelve letters whole.
        if (m.cortados.length) falhas.push(onde + ": nomes cortados " + m.cortados.join(", "));
      }
    }
    await p.evaluate(() => {
      viva = null;
      for (const s of ["#ao-vivo", "#av-banco", "#modal", "#modal-selecao"]) $(s).hidden = true;
    });
  }
  assert.deepEqual(falhas, []);
  assert.deepEqual(await p.locator(".falha").allTextContents(), []);
});

test("a caixa, a grade e a nota dos batedores como o jogo as desenha", async () => {
  await p.setViewportSize({ width: 1100, height: 800 });
  const r = await p.evaluate(async () => {
    $$(".aba-conteudo").forEach((s) => s.classList.toggle("ativa", s.dataset.aba === "escalacao"));
    esc.dados = await chamar("definir_formacao", { nome: "3-5-2" });
    esc.sel = null;
    desenharEscalacao();
    const estilo = (s, ...props) => { const c = getComputedStyle(document.querySelector(s)); return props.map((n) => c[n]).join(" | "); };
    const campo = document.querySelector("#esc-campo").clientWidth;
    const largura = (vaga) => document.querySelector(`#esc-campo .cp-jog[data-vaga="${vaga}"]`).getBoundingClientRect().width / campo * 100;
    return {
      caixa: estilo("#esc-campo .cp-jog", "backgroundColor", "borderTopColor", "paddingTop", "paddingBottom", "zIndex", "lineHeight"),
      casa: estilo("#esc-campo .cp-casa", "borderRightColor", "borderRightStyle"),
      grade: estilo("#esc-campo .cp-grade", "pointerEvents"),
      // Three centre-backs 9 % apart, each as wide less 3 px (8.6 % of a pitch 690 px wide);
      // a wing-back far from anyone, the tidy 15.5 %.
      larguras: [1, 2, 3, 4].map((v) => largura(v).toFixed(1)),
      nota: document.querySelector("#s-penalti").closest(".batedores").previousElementSibling.innerHTML,
    };
  });
  assert.equal(r.caixa, "rgb(12, 36, 23) | rgba(255, 255, 255, 0.3) | 3px | 4px | 1 | 12px");
  assert.equal(r.casa, "rgba(255, 255, 255, 0.07) | solid");
  assert.equal(r.grade, "none");
  assert.deepEqual(r.larguras, ["8.6", "8.6", "8.6", "15.5"]);
  assert.equal(r.nota, "Só titulares batem — a lista acompanha o time ao lado e se refaz a cada troca. " +
    "Em <b>automático</b> o motor escolhe sozinho, na hora, o melhor da escalação.");
});

// The stamina bar is for a figure the engine gave: a slot with none, or with null, has no
// bar at all; 0 is an empty one.
test("a barra de fôlego só com um número: sem o campo ou com nulo, nenhuma; 0, vazia", async () => {
  const barras = await p.evaluate(() => {
    const alvo = document.createElement("div");
    alvo.className = "campinho";
    document.body.append(alvo);
    const vaga = (n, folego) => ({ vaga: n, x: 0.2 + n * 0.2, y: 0, id: n, nome: "Jogador " + n, posicao: "MEI",
      papel: "MEI", habilidade: 70, ...(folego === undefined ? {} : { folego }) });
    desenharCampinho(alvo, [vaga(0), vaga(1, null), vaga(2, 0), vaga(3, 80)], {});
    const r = [...alvo.querySelectorAll(".cp-jog")].map((b) => {
      const i = b.querySelector(".cp-folego i");
      return i ? i.className + " " + i.style.width : "sem barra";
    });
    alvo.remove();
    return r;
  });
  assert.deepEqual(barras, ["sem barra", "sem barra", "ruim 0%", "bom 80%"]);
});

// Names of up to twelve letters, the widest word of the world's players among them, and
// longer ones of two words, which may take two lines but never break inside a word.
const ATE_DOZE = ["Pembereather", "Zé Nascimento", "Luiz Fernando", "Maximiliano", "Lucivaldo", "Tiaguinho"];
const MAIS_LONGOS = ["Tiaguinho Fagilho", "Lucivaldo Quintundes", "Freddie Pembereather"];

// The words of every name on a pitch that the browser broke across lines.
function palavrasPartidas(seletor) {
  const partidas = [];
  for (const nome of document.querySelectorAll(seletor + " .cp-nome")) {
    const texto = nome.firstChild;
    if (!texto) continue;
    let i = 0;
    for (const palavra of texto.textContent.split(" ")) {
      const r = document.createRange();
      r.setStart(texto, i);
      r.setEnd(texto, i + palavra.length);
      const linhas = new Set([...r.getClientRects()].map((q) => Math.round(q.top)));
      if (linhas.size > 1) partidas.push(nome.closest(".cp-jog").dataset.vaga + " " + palavra);
      i += palavra.length + 1;
    }
  }
  return partidas;
}

// Every slot of each formation under one name, drawn by `desenhar` on `pagina`: the
// names cut or broken inside a word, with the narrowest box of each formation.
async function nomesEmCadaFormacao(pagina, desenhar, todas, nomes, onde) {
  const falhas = [], estreitas = [];
  for (const f of todas) {
    let estreita = Infinity;
    for (const nome of nomes) {
      const g = { ...f, vagas: f.vagas.map((s) => ({ ...s, nome })) };
      const seletor = await pagina.evaluate(([fonte, g]) => (0, eval)("(" + fonte + ")")(g), [desenhar.toString(), g]);
      const m = await pagina.evaluate(([s, medirFonte, partidasFonte]) => ({
        ...(0, eval)("(" + medirFonte + ")")(s),
        partidas: (0, eval)("(" + partidasFonte + ")")(s),
        estreita: Math.min(...[...document.querySelectorAll(s + " .cp-jog")].map((b) => b.getBoundingClientRect().width)),
      }), [seletor, medir.toString(), palavrasPartidas.toString()]);
      estreita = Math.min(estreita, m.estreita);
      if (m.n !== 11) falhas.push(`${onde} ${f.nome} "${nome}": ${m.n} caixas`);
      if (m.cortados.length) falhas.push(`${onde} ${f.nome} "${nome}": cortado em ${m.cortados.join(", ")}`);
      if (m.partidas.length) falhas.push(`${onde} ${f.nome} "${nome}": palavra partida em ${m.partidas.join(", ")}`);
    }
    estreitas.push(f.nome + " " + estreita.toFixed(0) + " px");
  }
  return { falhas, estreitas: onde + ": " + estreitas.join(" · ") };
}

test("na escalação, nome de até doze letras inteiro na caixa mais estreita de cada formação, e nenhum nome partido no meio de uma palavra", async () => {
  const todas = await formacoes();
  const falhas = [];
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      const onde = `escalação ${largura}×${altura}`;
      const inteiros = await nomesEmCadaFormacao(p, TELAS.escalacao, todas, ATE_DOZE, onde);
      const longos = await nomesEmCadaFormacao(p, TELAS.escalacao, todas, MAIS_LONGOS, onde);
      falhas.push(...inteiros.falhas, ...longos.falhas.filter((f) => f.includes("partida")));
      console.log(inteiros.estreitas);
    }
  } finally {
    await p.evaluate(() => mostrarAba("clube"));
  }
  assert.deepEqual(falhas, []);
});

// A watched match of the first day, paused on its bench (the page of its own: while the
// match is open the core refuses the line-up's changes that the other tests make).
async function partidaAssistida() {
  if (paginaDaPartida) return paginaDaPartida;
  await formacoes();
  paginaDaPartida = await paginaComCarreiraNova(ambiente);
  await paginaDaPartida.evaluate(() => avancar());
  await paginaDaPartida.locator("#av-campinho .cp-jog").first().waitFor();
  await paginaDaPartida.evaluate(() => alternarPausa());
  return paginaDaPartida;
}

// The bench of the watched match with a formation's slots, each with its stamina bar and
// every other one come from the bench, with its wider border (run in the page, where
// `viva` is the match's state).
function bancoDaPartida(f) {
  viva.e = { ...viva.e, em_campo: f.vagas.map((s, i) => ({ ...s, folego: 40 + i * 5, em_campo: true, entrou_do_banco: i % 2 === 1 })) };
  desenharBanco();
  return "#av-campinho";
}

// Names of two long words, on two lines even in the bench's widest boxes: the tallest boxes.
const EM_DUAS_LINHAS = ["Lucivaldo Quintundes", "Freddie Pembereather"];

// The bench's pitch against what the overlay shows without scrolling: the visible area of
// the match's column, the footer's top and the window; and each box's corners on screen.
function pitchVisivel() {
  const coluna = document.querySelector(".av-principal");
  const c = coluna.getBoundingClientRect();
  const topo = c.top + coluna.clientTop, base = topo + coluna.clientHeight;
  const campo = document.querySelector("#av-campinho").getBoundingClientRect();
  const rodape = document.querySelector(".av-rodape").getBoundingClientRect();
  const escondidas = [];
  for (const b of document.querySelectorAll("#av-campinho .cp-jog")) {
    const r = b.getBoundingClientRect();
    for (const [x, y] of [[r.left + 2, r.top + 2], [r.right - 2, r.top + 2], [r.left + 2, r.bottom - 2], [r.right - 2, r.bottom - 2]]) {
      const achado = document.elementFromPoint(x, y);
      if (!achado || !b.contains(achado)) { escondidas.push(b.dataset.vaga); break; }
    }
  }
  return {
    rolada: coluna.scrollTop, campo: campo.toJSON(), visivel: { topo, base }, rodape: rodape.top,
    dentro: campo.top >= topo - 0.5 && campo.bottom <= base + 0.5 && campo.bottom <= rodape.top + 0.5 && campo.bottom <= innerHeight,
    escondidas, barras: document.querySelectorAll("#av-campinho .cp-jog .cp-folego").length,
  };
}

test("no banco da partida assistida, o campinho inteiro à vista sem rolar e nenhuma caixa sobre outra em cada formação, com as barras de fôlego", async () => {
  const todas = await formacoes();
  const q = await partidaAssistida();
  const falhas = [];
  const comNomes = (f, nome) => (nome ? { ...f, vagas: f.vagas.map((s) => ({ ...s, nome })) } : f);
  for (const [largura, altura] of TAMANHOS) {
    await q.setViewportSize({ width: largura, height: altura });
    for (const f of todas) for (const nome of [null, ...EM_DUAS_LINHAS]) {
      await q.evaluate(([fonte, f]) => (0, eval)("(" + fonte + ")")(f), [bancoDaPartida.toString(), comNomes(f, nome)]);
      const v = await q.evaluate(pitchVisivel);
      const m = await q.evaluate(medir, "#av-campinho");
      const onde = `${largura}×${altura} ${f.nome}` + (nome ? ` "${nome}"` : "");
      assert.equal(v.barras, 11, onde + ": as barras de fôlego desenhadas");
      if (v.rolada !== 0) falhas.push(onde + ": a coluna rolada " + v.rolada);
      if (!v.dentro) falhas.push(onde + ": o campinho fora da área visível " + JSON.stringify(v));
      if (v.escondidas.length) falhas.push(onde + ": caixas cobertas " + v.escondidas.join(", "));
      if (m.sobrepostas.length) falhas.push(onde + ": sobrepostas " + m.sobrepostas.join(", "));
      if (m.fora.length) falhas.push(onde + ": fora do campo " + m.fora.join(", "));
    }
  }
  assert.deepEqual(falhas, []);
});

test("no banco da partida assistida, nome de até doze letras inteiro na caixa mais estreita de cada formação, e nenhum nome partido no meio de uma palavra", async () => {
  const todas = await formacoes();
  const q = await partidaAssistida();
  const falhas = [];
  for (const [largura, altura] of TAMANHOS) {
    await q.setViewportSize({ width: largura, height: altura });
    const onde = `banco ${largura}×${altura}`;
    const inteiros = await nomesEmCadaFormacao(q, bancoDaPartida, todas, ATE_DOZE, onde);
    const longos = await nomesEmCadaFormacao(q, bancoDaPartida, todas, MAIS_LONGOS, onde);
    falhas.push(...inteiros.falhas, ...longos.falhas.filter((f) => f.includes("partida")));
    console.log(inteiros.estreitas);
  }
  assert.deepEqual(falhas, []);
});
