// The small pitch on its four screens (line-up tab, watched match's bench, round's and
// championship's best elevens) at the window's own size and at its minimum: every one of
// the seven formations measured on screen, with long short names.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, paginaComCarreiraNova } from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-campinho-");
  p = await paginaComCarreiraNova(ambiente);
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

const TAMANHOS = [[1100, 800], [1024, 768]];
// Short names of twelve letters, wide ones among them.
const NOMES = ["Maximilianoo", "Wellingtonmw", "Wanderson Mo"];

// The seven formations' slots as the core draws them, with twelve-letter names.
async function formacoes() {
  return p.evaluate(async (nomes) => {
    const vista = await chamar("escalacao");
    const todas = [];
    for (const nome of vista.formacoes) {
      const v = await chamar("definir_formacao", { nome });
      todas.push({ nome, vista: v, vagas: v.vagas.map((s, i) => ({ ...s, nome: nomes[i % nomes.length] })) });
    }
    await chamar("definir_formacao", { nome: vista.formacao });
    return todas;
  }, NOMES);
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
      // Three centre-backs 9 % apart, each 8 % wide; a wing-back far from anyone, the tidy 15.5 %.
      larguras: [1, 2, 3, 4].map((v) => largura(v).toFixed(1)),
      nota: document.querySelector("#s-penalti").closest(".esc-controles").previousElementSibling.innerHTML,
    };
  });
  assert.equal(r.caixa, "rgb(12, 36, 23) | rgba(255, 255, 255, 0.3) | 3px | 4px | 1 | 12px");
  assert.equal(r.casa, "rgba(255, 255, 255, 0.07) | solid");
  assert.equal(r.grade, "none");
  assert.deepEqual(r.larguras, ["8.0", "8.0", "8.0", "15.5"]);
  assert.equal(r.nota, "Só titulares batem — a lista acompanha o time ao lado e se refaz a cada troca. " +
    "Em <b>automático</b> o motor escolhe sozinho, na hora, o melhor da escalação.");
});
