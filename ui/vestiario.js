"use strict";
// The dressing room tab: one card a conversation, with the answers the core offers and
// what each does to the player's morale.

// ---------------------------------------------------------------- dressing room tab

const ETIQUETA_DE_ASSUNTO = {
  PromessaQuebrada: ["promessa não cumprida", "ruim"],
  QuerSair: ["quer sair", "ruim"],
  QuerJogar: ["quer jogar", "medio"],
  Desanimado: ["fase ruim", "medio"],
  Embalado: ["boa fase", "bom"],
};

async function carregarVestiario() {
  const lista = await chamar("vestiario");
  $("#vestiario-vazio").hidden = lista.length > 0;
  $("#conversas").replaceChildren(...lista.map(cartaoDeConversa));
}

function cartaoDeConversa(c) {
  const [etiqueta, classe] = ETIQUETA_DE_ASSUNTO[c.assunto] || [c.assunto, "medio"];
  const cartao = el("div", { classe: c.opcoes.length ? "conversa pendente" : "conversa" },
    el("div", { classe: "conversa-topo" },
      el("b", null, c.nome), el("span", { classe: "fraco" }, c.posicao), el("span", { classe }, etiqueta),
      el("span", { classe: "espaco" }), el("span", { classe: "quando" }, "R" + c.rodada + " · " + c.temporada)),
    el("p", { classe: "fala" }, "“" + c.fala + "”"),
    el("p", { classe: "contexto" }, c.contexto));
  if (c.retorno !== null && c.retorno !== undefined) {
    cartao.append(el("p", { classe: "retorno" }, el("span", { classe: "rotulo" }, "você respondeu"), c.retorno));
    return cartao;
  }
  const botoes = c.opcoes.map((o) => {
    const depois = Math.min(100, Math.max(15, c.moral + o.efeito));
    return el("button", {
      classe: "secundario",
      title: "Moral de " + c.nome + ": " + c.moral + " → " + depois,
      onclick: () => responderConversa(botoes, c.id, o.resposta).catch(seguirAposRecusa),
    }, o.rotulo, el("span", { classe: "custo " + (o.efeito > 0 ? "sobe" : "desce") },
      (o.efeito > 0 ? "+" : "") + o.efeito));
  });
  cartao.append(el("div", { classe: "conversa-botoes" }, botoes));
  return cartao;
}

// Every button of the card goes off at once: one answer per conversation. After a
// refusal they stay off until the tab is drawn again.
async function responderConversa(botoes, id, resposta) {
  for (const b of botoes) b.disabled = true;
  status(await chamar("responder", { id, resposta }));
  aplicarPainel(await chamar("painel"));
}
