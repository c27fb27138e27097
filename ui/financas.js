"use strict";
// The finances tab: the cash, the season's book beside the last one, and the club's works.

// ---------------------------------------------------------------- finances tab

const LINHAS_LIVRO = [
  ["Bilheteria", "bilheteria", ""], ["Patrocínio", "patrocinio", ""], ["Premiação", "premiacao", ""],
  ["Vendas", "vendas", ""], ["Receitas", "receitas", "soma"],
  null,
  ["Folha", "folha", ""], ["Custeio", "custeio", ""], ["Juros da dívida", "juros", ""],
  ["Compras", "compras", ""], ["Obras", "obras", ""], ["Despesas", "despesas", "soma"],
  null,
  ["Resultado", "resultado", "total"],
];

// A title in Portuguese: each word capitalised but the short linking words (de, da, do,
// e...), which stay lower case unless they open the title: "Centro de Treinamento".
const MINUSCULAS_DE_TITULO = new Set(["a", "à", "ao", "aos", "as", "às", "com", "da", "das", "de", "do", "dos",
  "e", "em", "na", "nas", "no", "nos", "o", "os", "ou", "para", "por", "pela", "pelo"]);
const capitalizar = (texto) => texto.replace(/(^|\s)(\p{L}[\p{L}']*)/gu, (palavra, antes, corpo, onde) =>
  onde > 0 && MINUSCULAS_DE_TITULO.has(corpo.toLowerCase())
    ? antes + corpo.toLowerCase() : antes + corpo.charAt(0).toUpperCase() + corpo.slice(1));

async function carregarFinancas() {
  const f = await chamar("financas");
  if (!f) return;
  $("#fin-caixa").textContent = dinheiro(f.caixa);
  $("#fin-caixa").className = f.caixa < 0 ? "ruim" : "";
  $("#fin-patrocinio").textContent = dinheiro(f.patrocinio);
  $("#fin-folha").textContent = dinheiro(f.folha);
  $("#fin-custeio").textContent = dinheiro(f.custeio);
  // The Brazilian thousands point, written out: the window's locale data may lack pt-BR.
  $("#fin-estadio").textContent = String(f.estadio).replace(/\B(?=(\d{3})+(?!\d))/g, ".") + " lugares";

  const alerta = $("#fin-alerta");
  alerta.hidden = f.alerta === null;
  alerta.textContent = f.alerta || "";
  alerta.className = "fin-alerta " + (f.saude === "grave" ? "grave" : "aviso");
  // Only this tab's load sets the badge: the debt reaches the tab bar from the first look.
  const badge = $("#badge-financas");
  if (badge) badge.hidden = f.saude === "positivo";

  $("#fin-corpo").replaceChildren(...LINHAS_LIVRO.map((linha) => {
    if (!linha) return el("tr", { classe: "separador" }, el("td", { colspan: 3 }));
    const [rotulo, campo, tipo] = linha;
    const agora = f.balanco[campo];
    const antes = f.balanco_anterior[campo];
    const cor = tipo === "total" ? (agora < 0 ? " ruim" : " bom") : "";
    return el("tr", { classe: tipo || null },
      el("td", null, rotulo),
      el("td", { classe: "num" + cor }, dinheiro(agora)),
      el("td", { classe: "num fraco" }, antes === 0 ? "—" : dinheiro(antes)));
  }));
  const primeira = f.balanco_anterior.receitas === 0 && f.balanco_anterior.despesas === 0;
  $("#fin-ano-rot").textContent = primeira ? "primeira temporada" : "";

  $("#fin-obras").replaceChildren(...f.obras.map((o) => {
    const noMaximo = o.nivel >= o.nivel_max;
    const degraus = Array.from({ length: o.nivel_max }, (_, i) => el("span", { classe: i < o.nivel ? "on" : null }));
    const acao = noMaximo ? null : el("div", { classe: "obra-acao" },
      el("button", {
        classe: "botao", "data-obra": o.codigo, disabled: o.impedimento !== null,
        onclick: (ev) => investirEm(ev.currentTarget, o.codigo).catch(seguirAposRecusa),
      }, "Investir " + dinheiro(o.custo)),
      o.impedimento !== null ? el("span", { classe: "fraco" }, o.impedimento) : null);
    return el("div", { classe: "obra" },
      el("div", { classe: "obra-topo" }, el("b", null, capitalizar(o.nome)),
        el("span", { classe: "obra-degraus" }, degraus), el("span", { classe: "nivel" }, o.nivel + " de " + o.nivel_max)),
      el("p", { classe: "obra-efeito" }, noMaximo ? "No nível máximo." : o.efeito),
      acao);
  }));
}

// The button stays off after a refusal, until the tab is drawn again.
async function investirEm(botao, obra) {
  botao.disabled = true;
  const texto = await chamar("investir", { obra });
  if (texto) status(texto);
  await carregarFinancas();
  aplicarPainel(await chamar("painel"));
}
