#include "app/janela.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "app/paginas.h"
#include "app/ponte.h"

// icons/icon.png, carried in the executable.
extern const unsigned char ICONE_PNG[];
extern const std::size_t ICONE_PNG_TAMANHO;

namespace {

constexpr const char* ESQUEMA = "quintavera";
constexpr const char* PAGINA_INICIAL = "quintavera://app/index.html";
constexpr const char* TITULO = "Quintavera";
constexpr const char* ID_DO_APLICATIVO = "com.quintavera.jogo";
constexpr int LARGURA = 1100, ALTURA = 800, LARGURA_MINIMA = 1024, ALTURA_MINIMA = 768;

// Every request of the app's scheme is answered from the built-in table.
void servir(WebKitURISchemeRequest* pedido, gpointer) {
    const gchar* caminho = webkit_uri_scheme_request_get_path(pedido);
    auto pagina = servir_pagina(caminho ? caminho : "/");
    const gsize tamanho = pagina.corpo.size();
    GBytes* bytes = g_bytes_new(pagina.corpo.data(), tamanho);
    GInputStream* fluxo = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* resposta = webkit_uri_scheme_response_new(fluxo, static_cast<gint64>(tamanho));
    const std::string tipo(pagina.tipo);
    webkit_uri_scheme_response_set_content_type(resposta, tipo.c_str());
    webkit_uri_scheme_response_set_status(resposta, 200, nullptr);
    webkit_uri_scheme_request_finish_with_response(pedido, resposta);
    g_object_unref(resposta);
    g_object_unref(fluxo);
    g_bytes_unref(bytes);
}

struct Estados {
    App& app;
    Instalado& instalado;
};

// A call of the page: runs on the main thread and answers before returning.
gboolean ao_chamar(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* resposta, gpointer dados) {
    auto* estados = static_cast<Estados*>(dados);
    std::string envelope;
    if (jsc_value_is_string(valor)) {
        gchar* texto = jsc_value_to_string(valor);
        envelope = chamar_pela_ponte(estados->app, estados->instalado, texto);
        g_free(texto);
    } else {
        envelope = chamar_pela_ponte(estados->app, estados->instalado, "");
    }
    JSCValue* texto = jsc_value_new_string(jsc_value_get_context(valor), envelope.c_str());
    webkit_script_message_reply_return_value(resposta, texto);
    g_object_unref(texto);
    return TRUE;
}

bool do_esquema(const gchar* uri) {
    const size_t n = std::strlen(ESQUEMA);
    return uri && std::strncmp(uri, ESQUEMA, n) == 0 && uri[n] == ':';
}

// The page never leaves the app's scheme and never opens a second window.
gboolean decidir(WebKitWebView*, WebKitPolicyDecision* decisao, WebKitPolicyDecisionType tipo, gpointer) {
    if (tipo == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decisao);
        return TRUE;
    }
    if (tipo == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        auto* navegacao = WEBKIT_NAVIGATION_POLICY_DECISION(decisao);
        WebKitNavigationAction* acao = webkit_navigation_policy_decision_get_navigation_action(navegacao);
        WebKitURIRequest* req = webkit_navigation_action_get_request(acao);
        if (!do_esquema(webkit_uri_request_get_uri(req))) {
            webkit_policy_decision_ignore(decisao);
            return TRUE;
        }
    }
    return FALSE;
}

GtkWidget* recusar_janela(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// No context menu: WebKit's own (in English, with "Reload") would throw the page's state
// away in the middle of a career.
gboolean sem_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) { return TRUE; }

// The word shown over the view while a dead page process is replaced: native, since the
// page itself can't draw anything then.
GtkWidget* aviso_de_queda() {
    GtkWidget* rotulo = gtk_label_new("A página do jogo parou e está sendo recarregada.\nA carreira continua no jogo.");
    gtk_label_set_justify(GTK_LABEL(rotulo), GTK_JUSTIFY_CENTER);
    GtkWidget* caixa = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(caixa), rotulo);
    GtkCssProvider* estilo = gtk_css_provider_new();
    gtk_css_provider_load_from_data(estilo, "* { background-color: #0b2617; color: #ffd24a; font-size: 18px; }", -1,
                                    nullptr);
    for (GtkWidget* w : {caixa, rotulo})
        gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(estilo),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(estilo);
    gtk_widget_set_no_show_all(caixa, TRUE);
    gtk_widget_show(rotulo);
    return caixa;
}

gboolean esconder(gpointer aviso) {
    gtk_widget_hide(GTK_WIDGET(aviso));
    return G_SOURCE_REMOVE;
}

// The page's process died: a short word instead of a grey window, and the page again.
// The career lives on this side, so nothing of it is lost.
void ao_cair(WebKitWebView* visao, WebKitWebProcessTerminationReason, gpointer aviso) {
    gtk_widget_show(GTK_WIDGET(aviso));
    webkit_web_view_load_uri(visao, PAGINA_INICIAL);
}

// The word stays a moment after the page is back, so that it can be read.
void ao_carregar(WebKitWebView*, WebKitLoadEvent evento, gpointer aviso) {
    if (evento == WEBKIT_LOAD_FINISHED && gtk_widget_get_visible(GTK_WIDGET(aviso)))
        g_timeout_add_full(G_PRIORITY_DEFAULT, 1500, esconder, g_object_ref(aviso), g_object_unref);
}

// How the page is drawn. WebKit's default composites it with OpenGL, which on a machine
// without a graphics card is Mesa's software renderer: there the start screen comes up in
// two to three times the time, the game holds some 100 MB more (over 300 MB more during a
// match) and a watched match at 4x shows no more frames, often fewer, than drawing straight
// into the window. A page of boxes and one 2-D canvas keeps up without a graphics card, so
// it is drawn straight everywhere. QUINTAVERA_ACELERACAO names one of WebKit's policies
// instead, to compare them (tools/medir_partida.py) or to try one.
constexpr std::pair<std::string_view, WebKitHardwareAccelerationPolicy> ACELERACOES[] = {
    {"nunca", WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER},
    {"sob-demanda", WEBKIT_HARDWARE_ACCELERATION_POLICY_ON_DEMAND},
    {"sempre", WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS},
};

WebKitHardwareAccelerationPolicy aceleracao() {
    const char* pedido = g_getenv("QUINTAVERA_ACELERACAO");
    for (const auto& [nome, politica] : ACELERACOES)
        if (pedido && nome == pedido) return politica;
    return WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
}

// What a game page doesn't use costs start-up time and memory in the web process.
void ajustar(WebKitWebView* visao) {
    WebKitSettings* c = webkit_web_view_get_settings(visao);
    webkit_settings_set_enable_webgl(c, FALSE);
    webkit_settings_set_enable_media(c, FALSE);
    webkit_settings_set_enable_media_stream(c, FALSE);
    webkit_settings_set_enable_mediasource(c, FALSE);
    webkit_settings_set_enable_encrypted_media(c, FALSE);
    webkit_settings_set_enable_media_capabilities(c, FALSE);
    webkit_settings_set_enable_webaudio(c, FALSE);
    webkit_settings_set_enable_webrtc(c, FALSE);
    webkit_settings_set_enable_page_cache(c, FALSE);
    webkit_settings_set_enable_html5_database(c, FALSE);
    webkit_settings_set_enable_html5_local_storage(c, FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(c, FALSE);
    webkit_settings_set_hardware_acceleration_policy(c, aceleracao());
}

// The window's icon: the packaging icon carried in the executable (see
// app/CMakeLists.txt), brought to 64 x 64; none if it does not decode.
GdkPixbuf* icone() {
    constexpr int lado = 64;
    GdkPixbufLoader* leitor = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!leitor) return nullptr;
    GdkPixbuf* p = nullptr;
    if (gdk_pixbuf_loader_write(leitor, ICONE_PNG, ICONE_PNG_TAMANHO, nullptr) &&
        gdk_pixbuf_loader_close(leitor, nullptr)) {
        if (GdkPixbuf* original = gdk_pixbuf_loader_get_pixbuf(leitor))
            p = gdk_pixbuf_scale_simple(original, lado, lado, GDK_INTERP_HYPER);
    } else {
        gdk_pixbuf_loader_close(leitor, nullptr);
    }
    g_object_unref(leitor);
    return p;
}

}  // namespace

std::optional<std::string> executar_janela(App& app, Instalado& instalado) {
    Estados estados{app, instalado};
    if (!gtk_init_check(nullptr, nullptr)) {
        const char* display = g_getenv("DISPLAY");
        return std::string("não foi possível abrir a tela gráfica (DISPLAY=") + (display ? display : "") + ")";
    }

    // The application id (also the program's name, which the window's class and a
    // desktop file follow). Not unique: a second game may run beside the first.
    g_set_prgname(ID_DO_APLICATIVO);
    g_set_application_name(TITULO);
    GtkApplication* aplicativo = gtk_application_new(ID_DO_APLICATIVO, G_APPLICATION_NON_UNIQUE);
    g_application_register(G_APPLICATION(aplicativo), nullptr, nullptr);

    // An open list of the page is the toolkit's own menu, out of the page's style sheet's
    // reach: it takes the game's dark green and its light text here, and its chosen line the
    // light green of the page's active tabs, instead of the system's white and blue.
    GtkCssProvider* listas = gtk_css_provider_new();
    gtk_css_provider_load_from_data(listas,
                                    "treeview.view { background-color: #0d3a20; color: #eef2ee; }\n"
                                    "treeview.view:selected { background-color: #1c6b3a; color: #ffffff; }\n",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(listas),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(listas);

    WebKitWebContext* contexto = webkit_web_context_new();
    webkit_web_context_set_cache_model(contexto, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(contexto, ESQUEMA, servir, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(contexto), ESQUEMA);

    WebKitUserContentManager* conteudo = webkit_user_content_manager_new();
    if (!webkit_user_content_manager_register_script_message_handler_with_reply(conteudo, "ponte", nullptr)) {
        g_object_unref(conteudo);
        g_object_unref(contexto);
        g_object_unref(aplicativo);
        return std::string("não foi possível registrar a ponte de comandos");
    }
    g_signal_connect(conteudo, "script-message-with-reply-received::ponte", G_CALLBACK(ao_chamar), &estados);
    const std::string script =
        std::string(SCRIPT_DA_PONTE) +
        "(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.ponte);\n";
    WebKitUserScript* ponte =
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(conteudo, ponte);
    webkit_user_script_unref(ponte);

    GtkWidget* visao = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto,
                                               "user-content-manager", conteudo, nullptr));
    g_object_unref(conteudo);
    g_object_unref(contexto);
    g_signal_connect(visao, "decide-policy", G_CALLBACK(decidir), nullptr);
    g_signal_connect(visao, "create", G_CALLBACK(recusar_janela), nullptr);
    g_signal_connect(visao, "context-menu", G_CALLBACK(sem_menu), nullptr);
    GtkWidget* aviso = aviso_de_queda();
    g_signal_connect(visao, "web-process-terminated", G_CALLBACK(ao_cair), aviso);
    g_signal_connect(visao, "load-changed", G_CALLBACK(ao_carregar), aviso);
    ajustar(WEBKIT_WEB_VIEW(visao));

    GtkWidget* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_application(GTK_WINDOW(janela), aplicativo);
    gtk_window_set_title(GTK_WINDOW(janela), TITULO);
    if (GdkPixbuf* figura = icone()) {
        gtk_window_set_icon(GTK_WINDOW(janela), figura);
        g_object_unref(figura);
    }
    gtk_window_set_default_size(GTK_WINDOW(janela), LARGURA, ALTURA);
    GdkGeometry minimo{};
    minimo.min_width = LARGURA_MINIMA;
    minimo.min_height = ALTURA_MINIMA;
    gtk_window_set_geometry_hints(GTK_WINDOW(janela), nullptr, &minimo, GDK_HINT_MIN_SIZE);
    GtkWidget* camadas = gtk_overlay_new();
    gtk_container_add(GTK_CONTAINER(camadas), visao);
    gtk_overlay_add_overlay(GTK_OVERLAY(camadas), aviso);
    gtk_container_add(GTK_CONTAINER(janela), camadas);
    g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(visao), PAGINA_INICIAL);
    gtk_widget_show_all(janela);
    gtk_main();
    g_object_unref(aplicativo);
    return std::nullopt;
}
