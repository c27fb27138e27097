#include "app/janela.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>

#include "app/paginas.h"
#include "app/ponte.h"

namespace {

constexpr const char* ESQUEMA = "quintavera";
constexpr const char* PAGINA_INICIAL = "quintavera://app/index.html";
constexpr const char* TITULO = "Quintavera";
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

// The window's icon, drawn here so nothing is read from disk: a yellow ring with a
// yellow ball on a green field, 64 x 64, opaque.
GdkPixbuf* icone() {
    constexpr int lado = 64;
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, lado, lado);
    const int passo = gdk_pixbuf_get_rowstride(p);
    guchar* px = gdk_pixbuf_get_pixels(p);
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            const int dx = 2 * x + 1 - lado, dy = 2 * y + 1 - lado;  // doubled distances from the centre
            const int d2 = dx * dx + dy * dy;
            const bool amarelo = (d2 >= 48 * 48 && d2 <= 58 * 58) || d2 <= 24 * 24;
            guchar* c = px + y * passo + x * 3;
            c[0] = amarelo ? 0xff : 0x14;
            c[1] = amarelo ? 0xd2 : 0x53;
            c[2] = amarelo ? 0x4a : 0x2d;
        }
    }
    return p;
}

}  // namespace

std::optional<std::string> executar_janela(App& app, Instalado& instalado) {
    Estados estados{app, instalado};
    if (!gtk_init_check(nullptr, nullptr)) {
        const char* display = g_getenv("DISPLAY");
        return std::string("não foi possível abrir a tela gráfica (DISPLAY=") + (display ? display : "") + ")";
    }

    WebKitWebContext* contexto = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(contexto, ESQUEMA, servir, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(contexto), ESQUEMA);

    WebKitUserContentManager* conteudo = webkit_user_content_manager_new();
    if (!webkit_user_content_manager_register_script_message_handler_with_reply(conteudo, "ponte", nullptr)) {
        g_object_unref(conteudo);
        g_object_unref(contexto);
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

    GtkWidget* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(janela), TITULO);
    GdkPixbuf* figura = icone();
    gtk_window_set_icon(GTK_WINDOW(janela), figura);
    g_object_unref(figura);
    gtk_window_set_default_size(GTK_WINDOW(janela), LARGURA, ALTURA);
    GdkGeometry minimo{};
    minimo.min_width = LARGURA_MINIMA;
    minimo.min_height = ALTURA_MINIMA;
    gtk_window_set_geometry_hints(GTK_WINDOW(janela), nullptr, &minimo, GDK_HINT_MIN_SIZE);
    gtk_container_add(GTK_CONTAINER(janela), visao);
    g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(visao), PAGINA_INICIAL);
    gtk_widget_show_all(janela);
    gtk_main();
    return std::nullopt;
}
