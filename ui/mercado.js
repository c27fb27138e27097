// The market: the Market tab (free agents, the window bar, the filters, the listed
// players and the search), the negotiation overlay, and the contract cards that both
// the renewals of the squad tab and the free agents use.

// ---------------------------------------------------------------- state

let mercadoTimer = null;  // the pending delayed search
let neg = null;           // the open negotiation: { id, av, modo, fechada, enviando }
// A renewal's counter-offer by player id, { salario, anos }; the page's own memory,
// good for one season (the demand is drawn from the player and the season).
const contrapropostas = new Map();
let contrapropostasAno = null;

const ESPERA_DA_BUSCA = 180;  // ms without a keystroke before a typed filter searches

const anos = (n) => n + " ano" + (n > 1 ? "s" : "");

// ---------------------------------------------------------------- contract cards

// One card of the renewals (livre false) or of the free agents (livre true).
function cartaoDeContrato(r, livre) {
  const linha = [r.posicao, " · ", r.idade, " anos · habilidade ", r.habilidade].join("");
  const extra = livre ? "" : " · contrato até " + r.contrato_ate + " · " + r.jogos + " jogos, " + r.gols + " gols" +
    (r.nota ? ", nota " + Number(r.nota).toFixed(1) : "");
  const contra = livre ? null : contrapropostas.get(r.id);
  const prazo = (salario, n, classe, ...conteudo) =>
    el("button", { classe, "data-id": r.id, "data-anos": n, "data-salario": salario }, ...conteudo);
  return el("div", { classe: !livre && r.dispensado ? "renovacao dispensado" : "renovacao", "data-id": r.id },
    el("div", { classe: "renovacao-topo" }, el("b", null, r.nome),
      el("span", { classe: "papel" }, livre ? r.nacionalidade : r.papel)),
    el("div", { classe: "renovacao-linha" }, linha + extra),
    el("div", { classe: "renovacao-pedido" }, "Pede ", el("b", null, dinheiro(r.pedido.salario)),
      " ao ano por " + anos(r.pedido.anos), livre ? "" : " (hoje ganha " + dinheiro(r.salario) + ")", "."),
    el("div", { classe: "prazos" }, r.minimos.map(([n, salario]) =>
      prazo(salario, n, "prazo", el("b", null, anos(n)), dinheiro(salario)))),
    contra ? el("div", { classe: "contraproposta" },
      el("span", null, "Ele quer ", el("b", null, dinheiro(contra.salario)), " ao ano por " + anos(contra.anos) + "."),
      prazo(contra.salario, contra.anos, "prazo aceitar", "Aceitar")) : null,
    livre ? null : el("div", { classe: "renovacao-acoes" },
      el("button", { classe: "secundario acao-dispensar", "data-id": r.id },
        r.dispensado ? "Deixando sair" : "Deixar sair de graça")));
}

// The buttons of the contract card that holds `botao`: all off while one of them is
// answered (a double click on a term offers once), back on after a refusal, which shows on
// the status line ("o seu elenco está no limite de 30 jogadores") and the game goes on.
const botoesDoContrato = (botao) => Array.from(botao.closest(".renovacao").querySelectorAll("button"));

// Every term button of the box (a counter-offer's "Aceitar" too) is a whole offer.
function ligarPrazos(alvo, livre) {
  for (const botao of $$(alvo + " .prazo")) {
    botao.addEventListener("click", () => comBotoesDesligados(botoesDoContrato(botao), async () => {
      const id = Number(botao.dataset.id);
      const n = Number(botao.dataset.anos);
      const resposta = await chamar(livre ? "contratar_livre" : "renovar",
        { id, salario: Number(botao.dataset.salario), anos: n });
      status(resposta.texto);
      if (!livre) {
        if (resposta.aceita) contrapropostas.delete(id);
        else if (resposta.contraproposta !== null) contrapropostas.set(id, { salario: resposta.contraproposta, anos: n });
      }
      aplicarPainel(await chamar("painel"));
      if (livre) await carregarMercado();
      else recarregarElenco();
    }));
  }
}

// The squad tab's loaders, the renewal box among them.
function recarregarElenco() {
  recarregarAba("elenco").catch(seguirAposRecusa);
}

async function carregarRenovacoes() {
  const caixa = $("#renovacoes-caixa");
  if (!caixa) return;
  const lista = await chamar("renovacoes");
  const temporada = estado.painel ? estado.painel.temporada : null;
  if (temporada !== contrapropostasAno) {
    contrapropostas.clear();
    contrapropostasAno = temporada;
  }
  for (const id of [...contrapropostas.keys()]) {
    if (!lista.some((r) => r.id === id)) contrapropostas.delete(id);
  }
  caixa.hidden = !lista.length;
  if (!lista.length) return;
  const abertos = lista.filter((r) => !r.dispensado).length;
  $("#renovacoes-dica").textContent = abertos
    ? abertos + " sem resposta — quem chegar a dezembro sem renovar sai de graça"
    : "todos resolvidos";
  $("#renovacoes").replaceChildren(...lista.map((r) => cartaoDeContrato(r, false)));
  ligarPrazos("#renovacoes", false);
  for (const botao of $$("#renovacoes .acao-dispensar")) {
    botao.addEventListener("click", () => comBotoesDesligados(botoesDoContrato(botao), async () => {
      status(await chamar("dispensar_no_fim", { id: Number(botao.dataset.id) }));
      aplicarPainel(await chamar("painel"));
      recarregarElenco();
    }));
  }
}

async function carregarLivres() {
  const caixa = $("#livres-caixa");
  const lista = await chamar("livres");
  caixa.hidden = !lista.length;
  if (!lista.length) return;
  $("#livres").replaceChildren(...lista.map((r) => cartaoDeContrato(r, true)));
  ligarPrazos("#livres", true);
}

// ---------------------------------------------------------------- the market tab

// The search's filter from the controls: empty fields and "all" choices are null; null
// altogether while a number field is out of its range (each field then says so).
function filtroAtual() {
  const valor = (seletor) => $(seletor).value.trim();
  const numero = (seletor) => (valor(seletor) === "" ? null : Number(valor(seletor)));
  const campos = ["#f-idade", "#f-habilidade", "#f-valor"].map((s) => lerCampoNumerico(s));
  if (campos.includes(null)) return null;
  const [idade, habilidade, preco] = campos;
  return {
    texto: valor("#f-texto") || null,
    posicao: valor("#f-posicao") || null,
    pais: valor("#f-pais") || null,
    divisao: numero("#f-divisao"),
    idade_max: idade.valor,
    habilidade_min: habilidade.valor,
    valor_max: preco.valor,
    clube: null,
    so_negociaveis: $("#f-negociaveis").checked,
    so_a_venda: $("#f-venda").checked,
    so_emprestimo: $("#f-emprestimo").checked,
  };
}

function desenharBarraDoMercado(e) {
  const janela = $("#merc-janela");
  janela.textContent = e.janela;
  janela.className = e.aberta ? "aberta" : "fechada";
  $("#merc-proxima").textContent = e.proxima;
  const caixa = $("#merc-caixa");
  caixa.textContent = dinheiro(e.caixa);
  caixa.className = e.caixa < 0 ? "ruim" : "";
  const folha = $("#merc-folha");
  folha.textContent = dinheiro(e.folha);
  const pesada = e.folha > e.caixa;
  folha.className = pesada ? "ruim" : "";
  folha.title = pesada ? "A folha anual é maior que o caixa: o desconto vem por rodada, e sem bilheteria o " +
    "clube fecha o ano no vermelho." : "";
  const elenco = $("#merc-elenco");
  elenco.textContent = e.elenco + " (" + e.elenco_min + "–" + e.elenco_max + ")";
  elenco.className = e.elenco >= e.elenco_max ? "ruim" : "";
}

function linhaDoMercado(a) {
  const fraco = (texto) => el("span", { classe: "fraco" }, texto);
  const traco = () => fraco("—");
  return el("tr", { classe: !a.negociavel && !a.emprestavel ? "fora-de-alcance" : null, "data-id": a.id },
    el("td", null, comTextoInteiro(el("button", { classe: "nome-jogador", onclick: () => abrirFicha(a.id).catch(seguirAposRecusa) }, a.nome), a.nome)),
    comTextoInteiro(el("td", null, a.clube, " ", fraco(etiquetaDeOrigem(a))), a.clube),
    el("td", null, a.posicao),
    el("td", null, a.idade),
    el("td", { classe: faixa(a.habilidade) }, a.habilidade),
    el("td", null, fraco(a.papel + (a.a_venda ? " · à venda" : ""))),
    el("td", null, dinheiro(a.valor)),
    el("td", null, a.negociavel ? dinheiro(a.preco) : traco()),
    el("td", null, a.emprestavel ? a.participacao_minima + "% do salário" : traco()),
    el("td", null, fraco(dinheiro(a.salario) + "/ano")),
    el("td", null, fraco("até " + a.contrato_ate)),
    el("td", null, el("button", { classe: "secundario acao", onclick: () => abrirNegociacao(a.id).catch(seguirAposRecusa) },
      "Negociar")));
}

async function carregarMercado() {
  carregarLivres().catch(seguirAposRecusa);
  desenharBarraDoMercado(await chamar("mercado_estado"));
  await listarVitrine();
  // A search not sent, or refused, never leaves the previous rows standing as its answer.
  const corpo = $("#tabela-mercado tbody");
  const vazio = $("#merc-vazio");
  const semResposta = (texto) => {
    corpo.replaceChildren();
    vazio.textContent = texto;
    vazio.hidden = false;
  };
  const filtro = filtroAtual();
  if (!filtro) {
    semResposta("Corrija o filtro marcado: nada foi buscado.");
    return;
  }
  let linhas;
  try {
    linhas = await chamar("mercado_buscar", { filtro });
  } catch (erro) {
    semResposta("A busca foi recusada: veja o motivo na linha de status.");
    throw erro;
  }
  corpo.replaceChildren(...linhas.map(linhaDoMercado));
  vazio.textContent = "Ninguém corresponde a esses filtros.";
  vazio.hidden = linhas.length > 0;
}

// The coach's own players on the transfer list.
async function listarVitrine() {
  const caixa = $("#merc-vitrine");
  const anunciados = (await chamar("elenco", { clube: null })).filter((j) => j.pedido !== null);
  caixa.hidden = !anunciados.length;
  if (!anunciados.length) return;
  caixa.replaceChildren(
    el("h3", null, "Na vitrine"),
    el("p", { classe: "fraco" }, "Na janela, os clubes da máquina olham quem está anunciado antes do resto do mercado."),
    ...anunciados.map((j) => el("div", { classe: "vitrine-item" },
      el("b", null, j.nome),
      el("span", { classe: "fraco" }, j.posicao + " · " + j.idade + " anos · hab " + j.habilidade),
      el("span", { classe: "espaco" }),
      el("span", null, "anunciado por ", el("b", null, dinheiro(j.pedido))),
      el("span", { classe: "fraco" }, "vale " + dinheiro(j.valor)),
      el("button", {
        classe: "secundario",
        onclick: (ev) => comBotoesDesligados([ev.currentTarget], async () => {
          await chamar("mercado_listar", { id: j.id, preco: null });
          status("Tirado da vitrine.");
          await carregarMercado();
        }),
      }, "Tirar da vitrine"))));
}

// A typed filter waits for the typing to stop; a choice searches at once.
function buscarEmInstantes() {
  clearTimeout(mercadoTimer);
  mercadoTimer = setTimeout(() => {
    mercadoTimer = null;
    carregarMercado().catch(seguirAposRecusa);
  }, ESPERA_DA_BUSCA);
}

// ---------------------------------------------------------------- negotiation

async function abrirNegociacao(id) {
  const av = await chamar("mercado_avaliar", { id });
  neg = { id, av, modo: "compra", fechada: false, enviando: false };
  $("#neg-nome").textContent = av.nome;
  $("#neg-linha").textContent = av.clube + " · " + av.posicao + " · " + av.idade + " anos · hab " + av.habilidade +
    " · " + av.papel + " · contrato até " + av.contrato_ate;
  $("#neg-resposta").hidden = true;
  $("#neg-valor").value = av.preco;
  marcarCampo($("#neg-valor"), null);
  marcarCampo($("#neg-salario"), null);
  $("#neg-salario").value = av.salario_pedido;
  lerDinheiroDoCampo("#neg-valor");
  lerDinheiroDoCampo("#neg-salario");
  $("#neg-preco-dica").textContent = "o " + av.clube + " pede " + dinheiro(av.preco) + " — vale " + dinheiro(av.valor);
  $("#neg-salario-dica").textContent = "ele ganha " + dinheiro(av.salario_atual) + "/ano e quer " +
    dinheiro(av.salario_pedido) + "/ano aqui";
  $("#neg-participacao").value = String(Math.max(50, av.participacao_minima));
  dicaDoEmprestimo();
  aplicarModo("compra");
  // A purchase blocked leaves "Enviar proposta" off: the focus goes to "Fechar" instead.
  abrirSobreposicao("#negociar", "#neg-enviar", "#neg-cancelar");
}

// What the chosen share of his wage costs the coach a year.
function dicaDoEmprestimo() {
  if (!neg) return;
  const parte = Number($("#neg-participacao").value);
  const minimo = neg.av.participacao_minima;
  $("#neg-emp-dica").textContent = dinheiro(Math.round(neg.av.salario_dele * parte / 100)) + "/ano para você" +
    (parte < minimo ? " — eles exigem " + minimo + "%" : "");
}

// Each mode has its own obstacle: a player nobody sells may still be lent. A deal done
// closes both until the overlay opens again: a second offer could only be refused; and
// an offer under way keeps both off until its answer.
function aplicarModo(modo) {
  if (!neg) return;
  neg.modo = modo;
  for (const aba of $$(".neg-abas .aba")) aba.classList.toggle("ativa", aba.dataset.modo === modo);
  $("#neg-compra").hidden = modo !== "compra";
  $("#neg-emprestimo").hidden = modo !== "emprestimo";
  const obstaculo = modo === "compra" ? neg.av.recusa : neg.av.recusa_emprestimo;
  const bloqueio = $("#neg-bloqueio");
  bloqueio.hidden = !obstaculo;
  bloqueio.textContent = obstaculo ? maiuscula(obstaculo) + "." : "";
  $("#neg-enviar").disabled = Boolean(obstaculo) || neg.fechada || neg.enviando;
}

function mostrarResposta(aceita, texto) {
  const caixa = $("#neg-resposta");
  caixa.className = "neg-resposta " + (aceita ? "sim" : "nao");
  caixa.textContent = texto;
  caixa.hidden = false;
}

// An answer belongs to the negotiation that sent it: once the overlay has been opened
// again (another player, or the same one afresh), it no longer touches the overlay, though
// a deal it brings still redraws the dashboard and the tab behind.
async function enviarProposta() {
  if (!neg || neg.enviando) return;
  const esta = neg;
  const aberta = () => neg === esta;
  let valor = null, salario = null;
  if (esta.modo === "compra") {
    valor = lerCampoNumerico("#neg-valor", false);
    salario = lerCampoNumerico("#neg-salario", false);
    if (!valor || !salario) return;
  }
  esta.enviando = true;
  $("#neg-enviar").disabled = true;
  try {
    const r = esta.modo === "compra"
      ? await chamar("mercado_propor", {
        id: esta.id,
        valor: valor.valor,
        salario: salario.valor,
        anos: Number($("#neg-anos").value),
      })
      : await chamar("mercado_emprestar", { id: esta.id, participacao: Number($("#neg-participacao").value) });
    esta.enviando = false;
    if (r.aceita) esta.fechada = true;
    if (aberta()) {
      let texto = r.texto;
      if (r.contraproposta !== null) {
        $("#neg-valor").value = r.contraproposta;
        lerDinheiroDoCampo("#neg-valor");
        texto += " O campo já está no valor que eles aceitam.";
      }
      mostrarResposta(r.aceita, texto);
      aplicarModo(esta.modo);
    }
    if (!r.aceita) return;
    status(r.texto);
    aplicarPainel(await chamar("painel"));
    await redesenharAtrasDaNegociacao();
  } catch (erro) {
    esta.enviando = false;
    if (typeof erro !== "string") throw erro;
    if (aberta()) {
      mostrarResposta(false, erro);
      aplicarModo(esta.modo);
    }
  }
}

// After a deal the tab behind the overlay is drawn again where it stands: a rival's page
// in Times loses the player bought, keeping its place; the market, its search.
function redesenharAtrasDaNegociacao() {
  return recarregarAba(abaAtiva() || "clube");
}

function fecharNegociacao() {
  fecharSobreposicao("#negociar");
}

// ---------------------------------------------------------------- controls

function ligarMercado() {
  if (!$("#tabela-mercado")) return;
  for (const s of ["#f-texto", "#f-idade", "#f-habilidade", "#f-valor"]) {
    $(s).addEventListener("input", buscarEmInstantes);
  }
  for (const s of ["#f-posicao", "#f-divisao", "#f-negociaveis", "#f-venda", "#f-emprestimo"]) {
    $(s).addEventListener("change", () => carregarMercado().catch(seguirAposRecusa));
  }
  // A division number of another country would empty the list with nothing to say why.
  $("#f-pais").addEventListener("change", () => {
    divisoesDoFiltro();
    $("#f-divisao").value = "";
    carregarMercado().catch(seguirAposRecusa);
  });
  $("#neg-fechar").addEventListener("click", fecharNegociacao);
  $("#neg-cancelar").addEventListener("click", fecharNegociacao);
  $("#negociar").addEventListener("click", (ev) => {
    if (ev.target === ev.currentTarget) fecharNegociacao();
  });
  $("#neg-enviar").addEventListener("click", () => enviarProposta().catch(seguirAposRecusa));
  for (const aba of $$(".neg-abas .aba")) aba.addEventListener("click", () => aplicarModo(aba.dataset.modo));
  $("#neg-participacao").addEventListener("change", dicaDoEmprestimo);
}

ligarMercado();
