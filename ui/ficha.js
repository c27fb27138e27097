"use strict";
// The player card: everything the page knows of one player, and the decisions about him
// (an offer, listing him, retiring him). Every list opens it by abrirFicha(id).

let fichaAberta = null;

function celulaDeNumero(rotulo, valor, classe) {
  return el("div", { classe: "ficha-numero" }, el("b", { classe: classe || null }, valor), el("span", null, rotulo));
}

function linhaDeContrato(rotulo, valor) {
  return el("div", { classe: "ficha-contrato-linha" }, el("span", { classe: "fraco" }, rotulo), el("b", null, valor));
}

function desenharCarreiraDoJogador(f) {
  const caixa = $("#ficha-carreira-caixa");
  caixa.hidden = !f.historico.length;
  if (!f.historico.length) return;
  const c = f.carreira;
  let dica = (c.temporadas === 1 ? "uma temporada" : c.temporadas + " temporadas") + " · " + c.jogos + " jogos · " +
    c.gols + " gols · " + c.assistencias + " assistências";
  if (c.nota) dica += " · nota " + Number(c.nota).toFixed(1);
  if (c.melhor_partida) dica += " · " + c.melhor_partida + "× craque";
  $("#ficha-carreira-dica").textContent = dica + " (com o ano em andamento)";
  $("#ficha-carreira tbody").replaceChildren(...f.historico.map((t) => el("tr",
    { classe: t.melhor_partida > 0 ? "destaque" : null },
    el("td", null, t.temporada),
    el("td", null, brasao(t.clube), " ", nomeDivisao(t.divisao)),
    el("td", null, t.idade), el("td", null, t.jogos), el("td", null, t.gols), el("td", null, t.assistencias),
    el("td", { classe: faixa(t.nota * 10) }, Number(t.nota).toFixed(1)),
    el("td", null, t.melhor_partida || ""),
    el("td", { classe: faixa(t.habilidade) }, t.habilidade))));
}

async function abrirFicha(id) {
  const f = await chamar("ficha", { id });
  fichaAberta = f;
  aposentaPendente = null;
  $("#ficha-nome").textContent = f.nome;
  $("#ficha-linha").textContent = f.clube + (f.seu ? "" : " (outro clube)") + " · " + f.nacionalidade + " · " +
    f.posicao + " · " + f.idade + " anos · " + (f.titular ? "titular" : "reserva");
  const hab = $("#ficha-habilidade");
  hab.textContent = f.habilidade;
  hab.className = faixa(f.habilidade);
  const aviso = $("#ficha-aviso");
  aviso.hidden = !f.motivo;
  aviso.textContent = f.motivo ? maiuscula(f.motivo) : "";

  $("#ficha-numeros").replaceChildren(
    celulaDeNumero("Moral", f.moral, faixa(f.moral)),
    celulaDeNumero("Condição", f.condicao, faixa(f.condicao)),
    celulaDeNumero("Jogos", f.jogos), celulaDeNumero("Gols", f.gols), celulaDeNumero("Assistências", f.assistencias),
    celulaDeNumero("Nota média", f.nota ? Number(f.nota).toFixed(1) : "-"),
    celulaDeNumero("Craque ⭐", f.melhor_partida), celulaDeNumero("Seleções 🏅", f.selecoes),
    celulaDeNumero("Mundiais 🌐", f.convocacoes));

  $("#ficha-grupos").replaceChildren(...f.grupos.map((g) => el("div", { classe: "ficha-grupo" },
    el("h4", null, g.nome),
    ...g.atributos.map(([rotulo, v]) => el("div", { classe: "ficha-atributo" },
      el("span", null, rotulo),
      el("span", { classe: "barra" }, el("span", { classe: "cheio fundo-" + faixa(v), style: "width:" + v + "%" })),
      el("b", { classe: faixa(v) }, v))))));

  $("#ficha-posicoes").replaceChildren(...f.habilidade_por_posicao.map(([codigo, v]) => el("div",
    { classe: codigo === f.posicao ? "ficha-posicao dele" : "ficha-posicao" },
    el("b", { classe: faixa(v) }, v), el("span", null, codigo))));

  desenharCarreiraDoJogador(f);

  const presente = (x) => x !== null && x !== undefined;
  $("#ficha-mercado").replaceChildren(...[el("h4", null, "Contrato"),
    linhaDeContrato("Valor de mercado", dinheiro(f.valor)),
    linhaDeContrato("Salário", dinheiro(f.salario) + "/ano"),
    linhaDeContrato("Contrato até", f.contrato_ate),
    presente(f.emprestado_de) ? linhaDeContrato("Emprestado por", f.emprestado_de) : null,
    presente(f.preco) ? linhaDeContrato("Pedem de você", dinheiro(f.preco)) : null,
    presente(f.salario_pedido) ? linhaDeContrato("Ele quer", dinheiro(f.salario_pedido) + "/ano") : null,
    presente(f.recusa) ? linhaDeContrato("Impedimento", f.recusa) : null].filter((x) => x));

  const anunciavel = f.seu && !presente(f.emprestado_de) && !presente(f.pedido);
  $("#ficha-negociar").hidden = f.seu;
  $("#ficha-anunciar").hidden = !anunciavel;
  $("#ficha-preco").hidden = !anunciavel;
  $("#ficha-preco").value = f.valor;
  marcarCampo($("#ficha-preco"), null);
  lerDinheiroDoCampo("#ficha-preco");
  $("#ficha-tirar").hidden = !(f.seu && presente(f.pedido));
  $("#ficha-aposentar").hidden = !f.pode_aposentar;
  $("#ficha-lugar-do-garoto").hidden = !f.pode_aposentar;
  desarmarAposentadoria();
  $("#ficha-garoto").value = "";

  abrirSobreposicao("#ficha", "#ficha-fechar");
}

function fecharFicha() {
  fecharSobreposicao("#ficha");
}

async function anunciarDaFicha() {
  const f = fichaAberta;
  // An empty field would list him at the floor price, which nobody asked for.
  const campo = lerCampoNumerico("#ficha-preco");
  if (!campo) return;
  if (campo.valor === null) {
    status("Digite o preço pedido antes de anunciar " + f.nome + ".");
    return;
  }
  const preco = campo.valor;
  await chamar("mercado_listar", { id: f.id, preco });
  status(f.nome + " anunciado por " + dinheiro(preco) + ".");
  fecharFicha();
  if (abaAtiva() === "mercado") carregarMercado().catch(seguirAposRecusa);
  else carregarElenco().catch(seguirAposRecusa);
}

async function tirarDaVitrine() {
  const f = fichaAberta;
  await chamar("mercado_listar", { id: f.id, preco: null });
  status(f.nome + " saiu da vitrine.");
  fecharFicha();
  carregarElenco().catch(seguirAposRecusa);
}

// The retirement's first form: nothing armed, the button says so, the boy's name field
// put away (its text kept for another try on the same card).
function desarmarAposentadoria() {
  const botao = $("#ficha-aposentar");
  botao.textContent = "Aposentar";
  botao.classList.remove("perigo");
  const campo = $("#ficha-garoto");
  if (campo.contains(document.activeElement) && !botao.hidden) botao.focus();
  campo.hidden = true;
}

// Retiring can't be undone: the first click arms the button and shows the boy's name
// field, and only a click of its own confirms (Enter in the field is one).
async function aposentarDaFicha(ev) {
  const f = fichaAberta;
  const botao = $("#ficha-aposentar");
  if (aposentaPendente !== f.id) {
    aposentaPendente = f.id;
    botao.textContent = "Confirmar aposentadoria";
    botao.classList.add("perigo");
    const campo = $("#ficha-garoto");
    campo.hidden = false;
    campo.focus();
    status("Clique de novo para encerrar a carreira de " + f.nome + ", " + f.idade + " anos. " +
      "Um garoto entra na base no lugar dele — dê o nome dele ao lado, ou deixe em branco. Não tem volta.");
    return;
  }
  if (cliqueRepetido(ev)) return;
  aposentaPendente = null;
  const nome = $("#ficha-garoto").value.trim();
  botao.disabled = true;
  let frase;
  try {
    frase = await chamar("aposentar", { id: f.id, nome: nome === "" ? null : nome });
  } catch (erro) {
    // Refused, nothing is armed any more: a button still reading "Confirmar" would lie.
    botao.disabled = false;
    desarmarAposentadoria();
    throw erro;
  }
  botao.disabled = false;
  status(frase);
  fecharFicha();
  aplicarPainel(await chamar("painel"));
  carregarElenco().catch(seguirAposRecusa);
  carregarBase().catch(seguirAposRecusa);
}

function ligarFicha() {
  $("#ficha-fechar").addEventListener("click", fecharFicha);
  $("#ficha").addEventListener("click", (ev) => {
    if (ev.target === $("#ficha")) fecharFicha();
  });
  $("#ficha-negociar").addEventListener("click", () => {
    const id = fichaAberta.id;
    fecharFicha();
    abrirNegociacao(id).catch(seguirAposRecusa);
  });
  $("#ficha-anunciar").addEventListener("click", () => anunciarDaFicha().catch(seguirAposRecusa));
  $("#ficha-tirar").addEventListener("click", () => tirarDaVitrine().catch(seguirAposRecusa));
  $("#ficha-aposentar").addEventListener("click", (ev) => aposentarDaFicha(ev).catch(seguirAposRecusa));
  $("#ficha-garoto").addEventListener("keydown", (ev) => {
    if (ev.key !== "Enter") return;
    ev.preventDefault();
    $("#ficha-aposentar").click();
  });
}

ligarFicha();
